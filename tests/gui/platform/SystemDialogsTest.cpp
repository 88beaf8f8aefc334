#include "gui/platform/SystemDialogs.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QWidget>
#include <optional>

#include "GuiTestSupport.h"

namespace kinvela {
namespace {

TEST(ShowMessageTest, BeepsAndShowsTheMessageOverTheMainWindow) {
  QWidget mainWindow;
  test::ScriptedDialogs dialogs(&mainWindow);
  dialogs.showMessage(18, true, nullptr);
  EXPECT_EQ(dialogs.beeps, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].owner, &mainWindow);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("There are no persons in the data-base"));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Message"));

  QWidget other;
  dialogs.showMessage(13, false, &other);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(dialogs.messages[1].owner, &other);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("No bad data was found"));
}

TEST(ShowMessageTest, TheRealBoxHasAnInformationIconAndOk) {
  QWidget mainWindow;
  SystemDialogs dialogs(&mainWindow);
  QString shownText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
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

// A face the system knows under another name (Arial drawn by Liberation Sans) starts the
// chooser on the family that draws it, not on the first of the list; confirming it
// unchanged gives the face back under its own name, in its own style.
TEST(ChooseFontTest, StartsOnTheFamilyThatDrawsTheFaceAndKeepsItsName) {
  SystemDialogs dialogs;
  QFont start(QStringLiteral("Arial"));
  start.setPointSizeF(10);
  const QString drawnBy = QFontInfo(start).family();
  ASSERT_NE(drawnBy, QStringLiteral("Arial")) << "this system has a real Arial";
  QFont shown;
  test::whenModalOpens([&](QWidget& dialog) {
    auto* chooser = qobject_cast<QFontDialog*>(&dialog);
    ASSERT_NE(chooser, nullptr);
    shown = chooser->currentFont();
    chooser->accept();
  });
  const std::optional<QFont> chosen = dialogs.chooseFont(nullptr, start);
  EXPECT_EQ(shown.family(), drawnBy);
  EXPECT_FALSE(shown.bold());
  EXPECT_FALSE(shown.italic());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->family(), QStringLiteral("Arial"));
  EXPECT_FALSE(chosen->bold());
  EXPECT_FALSE(chosen->italic());
  EXPECT_NEAR(chosen->pointSizeF(), 10, 0.5);
}

}  // namespace
}  // namespace kinvela
