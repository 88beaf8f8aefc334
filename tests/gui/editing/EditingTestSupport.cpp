/*
 * Fills the database the pick-list tests read and acts on pop-up menus from timers, which keep
 * firing while a menu's exec() blocks the test.
 */
#include "editing/EditingTestSupport.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "core/database/Person.h"
#include "core/editing/ListMode.h"

namespace kinvela::test {

PickListWorld::PickListWorld() {
  profile.listSortOrder = static_cast<std::int16_t>(ListMode::firstName);
  profile.showIdInLists = false;
  profile.dateFormat = 1;  // "22 Mar 1955"
}

Person& PickListWorld::add(const NewPerson& facts) {
  Person& person = *database.persons.addPerson();
  person.setTextSlot(Person::kNameSlot, facts.name);
  person.setMale(facts.male);
  person.event(Person::kBirth)->setDate(facts.birth);
  person.event(Person::kDeath)->setDate(facts.death);
  person.setTextSlot(Person::kReferenceSlot, facts.reference);
  return person;
}

namespace {

constexpr int kAttempts = 500;  // every 10 ms

void pollPopup(std::function<void(QMenu&)> action, int attemptsLeft) {
  QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
    // A pop-up that is no QMenu counts as nothing found, so the wait goes on.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      action(*menu);
      // The action may have left the menu open, and its exec() would then not return.
      if (menu->isVisible()) menu->close();
    } else if (attemptsLeft > 0) {
      pollPopup(std::move(action), attemptsLeft - 1);
    } else {
      ADD_FAILURE() << "no pop-up menu opened";
    }
  });
}

}  // namespace

void whenPopupOpens(std::function<void(QMenu& menu)> action) {
  pollPopup(std::move(action), kAttempts);
}

void chooseMenuItem(QMenu& menu, int id) {
  auto* item = menu.findChild<QAction*>(QStringLiteral("id%1").arg(id));
  ASSERT_NE(item, nullptr) << "no menu item " << id;
  // A click at the item's centre goes through the menu's own mouse handling, as a user's does; a
  // failed assertion above leaves only this function.
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
}

}  // namespace kinvela::test
