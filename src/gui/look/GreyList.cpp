#include "gui/look/GreyList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"

namespace kinvela {

GreyList::GreyList(QObject* parent) : QStyledItemDelegate(parent) {}

void GreyList::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  const bool selected = option.state & QStyle::State_Selected;
  PainterSurface surface(*painter);
  surface.setQFont(option.font);
  const QRect& r = option.rect;
  const Rect row{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
  surface.fillRect(row, Brush::solid(selected ? kBlack : kButtonFace));
  surface.setTextColour(selected ? kYellow : kBlack);
  surface.setBackgroundMode(BackgroundMode::transparent);
  surface.drawText(row, toWindows1252(text), kTextSingleLine | kTextLeft | kTextTop);
}

void GreyList::apply(QAbstractItemView& view) {
  view.setItemDelegate(new GreyList(&view));
  QPalette palette = view.palette();
  palette.setColor(QPalette::Base, toQColor(kLightGrey));
  view.setPalette(palette);
}

void GreyList::apply(QComboBox& combo) {
  apply(*combo.view());
  combo.setItemDelegate(combo.view()->itemDelegate());
}

}  // namespace kinvela
