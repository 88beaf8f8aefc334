/*
 * Checks messages in two ways: through scripted dialogs that record what would be shown, and
 * through the real box, which is read and answered while it is open.
 */
#include "gui/platform/SystemDialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "GuiTestSupport.h"

namespace kinvela {
namespace {

TEST(ShowMessageTest, BeepsAndShowsTheMessageOverTheMainWindow) {
  QWidget mainWindow;
  test::ScriptedDialogs dialogs(&mainWindow);
  // No owner is given, so the message must fall to the main window that the dialogs were made
  // with.
  dialogs.showMessage(18, true, nullptr);
  EXPECT_EQ(dialogs.beeps, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].owner, &mainWindow);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There are no persons in the data-base"));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Message"));

  QWidget other;
  dialogs.showMessage(13, false, &other);
  // Still 1, because this message was asked for without a beep.
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.messages[1].owner, &other);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("No bad data was found"));
}

TEST(ShowMessageTest, TheRealBoxHasAnInformationIconAndOk) {
  QWidget mainWindow;
  SystemDialogs dialogs(&mainWindow);
  QString shownText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Armed before messageBox is called, because that call waits for the box to close; the click on
  // OK at the end is what lets it return.
  test::whenModalOpens([&](QWidget& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    ASSERT_NE(box, nullptr);
    shownText = box->text();
    icon = box->icon();
    test::saveScreenshot(*box, QStringLiteral("MessageBox"));
    box->button(QMessageBox::Ok)->click();
  });
  dialogs.messageBox(&mainWindow, QStringLiteral("All dates are now converted"),
                     QStringLiteral("Message"));
  EXPECT_EQ(shownText, QStringLiteral("All dates are now converted"));
  EXPECT_EQ(icon, QMessageBox::Information);
}

}  // namespace
}  // namespace kinvela
