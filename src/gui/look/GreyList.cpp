/*
 * Draws list rows in the look's colours in place of Qt's own item painting. The two apply
 * functions install the delegate and a light-grey base colour, the combo box version working
 * through its popup view; from then on the view calls paint for each row it shows.
 */
#include "gui/look/GreyList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>

#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

GreyList::GreyList(QObject* parent) : QStyledItemDelegate(parent) {}

// The text is drawn as Qt holds it: rows may name files whose letters a stored text lacks.
void GreyList::paint(QPainter* painter, const QStyleOptionViewItem& option,
                     const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return;
  const bool selected = option.state & QStyle::State_Selected;
  // Font, pen and clip are changed below, and the same painter may go on to other rows.
  painter->save();
  painter->fillRect(option.rect, toQColor(selected ? kBlack : kButtonFace));
  painter->setFont(option.font);
  painter->setPen(toQColor(selected ? kYellow : kBlack));
  // Intersecting keeps the clip the view has already set.
  painter->setClipRect(option.rect, Qt::IntersectClip);
  painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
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
