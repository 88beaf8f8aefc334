/*
 * Gives GUI tests a temporary working folder and drives dialogs with simulated mouse and keyboard
 * input. Controls are found by id through findControl and cast to the widget kind the action
 * needs; list items are found by their exact text. A failed lookup records a test failure and the
 * helper returns without sending input, but the calling test runs on.
 */
#include "shell/ShellTestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/look/ControlHost.h"

namespace kinvela::test {

CurrentFolder::CurrentFolder() : previous_(QDir::currentPath()) {
  path_ = QDir(folder_.path()).canonicalPath();
  QDir::setCurrent(path_);
}

// Leaves the folder before the member folder_ is destroyed and removes it from disk.
CurrentFolder::~CurrentFolder() { QDir::setCurrent(previous_); }

void CurrentFolder::write(const QString& name, const QByteArray& bytes) const {
  QFile out(file(name));
  ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << name.toStdString();
  out.write(bytes);
}

namespace {

QListWidgetItem* itemWithText(QListWidget& list, const QString& text) {
  const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) ADD_FAILURE() << "no item " << text.toStdString();
  return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

void clickControl(QWidget& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(findControl(dialog, id));
  ASSERT_NE(button, nullptr) << "no button " << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

void typeInto(QWidget& dialog, int id, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, id));
  ASSERT_NE(edit, nullptr) << "no edit " << id;
  // With the old text selected, one Delete empties the field, so the typed text replaces it
  // instead of being added.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

QStringList itemsOf(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

void clickItem(QListWidget& list, const QString& text) {
  if (QListWidgetItem* item = itemWithText(list, text)) {
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
  }
}

void doubleClickItem(QListWidget& list, const QString& text) {
  if (QListWidgetItem* item = itemWithText(list, text)) {
    list.scrollToItem(item);
    // The point is taken before the first click, so item is not used again if a click handler
    // changes the list.
    const QPoint at = list.visualItemRect(item).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  }
}

}  // namespace kinvela::test
