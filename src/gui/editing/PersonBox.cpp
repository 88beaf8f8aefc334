/*
 * Shows one person's name and keeps the number behind it; a number for which linkedPerson() finds
 * nobody is kept as 0, so person() matches the text.
 */
#include "gui/editing/PersonBox.h"

#include "core/editing/FamilyLinks.h"
#include "gui/editing/FamilyNames.h"

namespace kinvela {

PersonBox::PersonBox(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(kCapacity);
  setEnabled(false);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setText(QStringLiteral("????"));
}

void PersonBox::showPerson(const Database& database, std::int16_t number) {
  person_ = linkedPerson(database, number) ? number : 0;
  setText(personNameOr(database, person_));
}

}  // namespace kinvela
