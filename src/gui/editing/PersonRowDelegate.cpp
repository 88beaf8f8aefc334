/*
 * Paints one row of a person list, taking the person from the row model and the colours from
 * rowColours. It draws background and text itself and does not call the base class, so no style
 * drawing such as a focus frame appears.
 */
#include "gui/editing/PersonRowDelegate.h"

#include <QPainter>

#include "core/editing/RowColours.h"
#include "gui/editing/PersonRowModel.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"

namespace kinvela {

PersonRowDelegate::PersonRowDelegate(int textOffset, QObject* parent)
    : QStyledItemDelegate(parent), textOffset_(textOffset) {}

void PersonRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // With another kind of model, or a row without a person, nothing is painted, not even the
  // background.
  const auto* model = qobject_cast<const PersonRowModel*>(index.model());
  const Person* person = model ? model->personAt(index) : nullptr;
  if (!person) return;
  const RowColours colours = rowColours(*person, option.state & QStyle::State_Selected);
  // save and restore keep this row's font and pen from reaching whatever is painted next.
  painter->save();
  painter->fillRect(option.rect, toQColor(colours.background.value_or(kButtonFace)));
  painter->setFont(option.font);
  painter->setPen(toQColor(colours.text));
  // Only the text is moved in; the background above fills the whole row.
  const QRect textArea = option.rect.adjusted(textOffset_, 0, 0, 0);
  painter->drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

}  // namespace kinvela
