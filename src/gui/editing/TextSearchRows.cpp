/*
 * Draws each hit as two columns, the field label and the object found. Both texts come from item
 * data that the dialog stores under the two roles; a row without a label is treated as blank.
 */
#include "gui/editing/TextSearchRows.h"

#include <QListWidget>
#include <QPainter>

#include "core/text/StringTable.h"
#include "gui/look/DialogLook.h"
#include "gui/look/GreyList.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

constexpr int kWidestLabel = 278;  // "Death place :"
constexpr int kMargin = 5;

}  // namespace

TextSearchRows::TextSearchRows(QObject* parent) : QStyledItemDelegate(parent) {}

void TextSearchRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
  const QString label = index.data(kLabelRole).toString();
  if (label.isEmpty()) return;
  // Measured from one fixed label in the current font, so the second column starts at the same x
  // in every row: with w = 70 the object begins at 75.
  const int w = option.fontMetrics.horizontalAdvance(toQString(text(kWidestLabel)));
  const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  painter->save();
  painter->fillRect(option.rect, toQColor(kButtonFace));
  painter->setFont(option.font);
  painter->setPen(toQColor(kBlack));
  painter->setClipRect(option.rect, Qt::IntersectClip);
  painter->drawText(option.rect.adjusted(kMargin, 0, 0, 0), flags, label);
  painter->drawText(option.rect.adjusted(w + kMargin, 0, 0, 0), flags,
                    index.data(kObjectRole).toString());
  painter->restore();
}

void TextSearchRows::apply(QListWidget& list) {
  GreyList::apply(list);
  // The list is the delegate's parent and deletes it, as setItemDelegate takes no ownership.
  list.setItemDelegate(new TextSearchRows(&list));
}

}  // namespace kinvela
