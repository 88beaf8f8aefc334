/*
 * Checks the editor for one text slot of a person: what it shows, what Exit stores and how its
 * field follows the window size. The storing tests go through edit(), which queues the actions,
 * runs the dialog modally and returns once it has closed, so that the person and the
 * databaseChanged flag can be compared afterwards. The resizing test shows the dialog without
 * exec() and keeps control itself.
 */
#include "gui/editing/TextEditorDialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenuBar>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/database/Person.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/look/ControlHost.h"

namespace kinvela {
namespace {

class TextEditorDialogTest : public testing::Test {
 protected:
  TextEditorDialogTest() {
    person.setTextSlot(Person::kNameSlot, "Hans Jensen");
    person.setTextSlot(Person::kNotesSlot, "Farmer at Lund\r\nmoved 1880");
    person.setTextSlot(Person::kAddressSlot, "Storgade 1");
  }

  // The slot decides which text is edited and also how the window title begins, "Notes of" or
  // "Address of" the person. The action must close the dialog, or exec() does not return.
  void edit(int slot, std::function<void(QWidget& dialog)> action) {
    TextEditorDialog dialog(nullptr, person, slot, databaseChanged);
    test::whenDialogOpens(QStringLiteral("NOTE_DATA"), std::move(action));
    dialog.exec();
  }
  static MultiLineEdit& text(QWidget& dialog) {
    return *qobject_cast<MultiLineEdit*>(findControl(dialog, TextEditorDialog::kTextEdit));
  }
  static void exitCommand(QWidget& dialog) {
    dialog.findChild<QAction*>(QStringLiteral("id103"))->trigger();
  }

  Person person{1};
  bool databaseChanged = false;
};

// The notes keep their lines: a third typed line is stored after CR LF.
TEST_F(TextEditorDialogTest, ExitStoresTheLinesWithCrLf) {
  edit(Person::kNotesSlot, [&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Notes of Hans Jensen"));
    MultiLineEdit& field = text(dialog);
    // The stored CR LF counts as one line break: two lines give two blocks, with no empty block
    // between them.
    EXPECT_EQ(field.blockCount(), 2);
    EXPECT_EQ(field.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    field.moveCursor(QTextCursor::End);
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClicks(&field, QStringLiteral("died 1911"));
    test::saveScreenshot(dialog, QStringLiteral("TextEditorDialog"));
    exitCommand(dialog);
  });
  EXPECT_EQ(person.textSlot(Person::kNotesSlot), "Farmer at Lund\r\nmoved 1880\r\ndied 1911");
  // Another slot of the same person is checked too, so a store into the wrong slot would be
  // noticed.
  EXPECT_EQ(person.textSlot(Person::kAddressSlot), "Storgade 1");
  EXPECT_TRUE(databaseChanged);
}

TEST_F(TextEditorDialogTest, ExitWithoutTypingChangesNothing) {
  edit(Person::kAddressSlot, [&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Address of Hans Jensen"));
    EXPECT_EQ(text(dialog).text1252(), "Storgade 1");
    exitCommand(dialog);
  });
  // The flag follows a change of text, not the use of Exit: leaving through the menu with the text
  // untouched keeps it false.
  EXPECT_FALSE(databaseChanged);
}

TEST_F(TextEditorDialogTest, EscapeStoresNothing) {
  edit(Person::kNotesSlot, [&](QWidget& dialog) {
    QTest::keyClicks(&text(dialog), QStringLiteral("lost"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(person.textSlot(Person::kNotesSlot), "Farmer at Lund\r\nmoved 1880");
  EXPECT_FALSE(databaseChanged);
}

// The window can be sized and maximised; the field fills it below the menu bar.
TEST_F(TextEditorDialogTest, TheFieldFillsTheResizedWindow) {
  TextEditorDialog dialog(nullptr, person, Person::kNotesSlot, databaseChanged);
  // show() returns at once, unlike exec(), so the test can resize the dialog and measure it
  // between the steps.
  dialog.show();
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
  const auto* menu = dialog.findChild<QMenuBar*>();
  for (const QSize size : {QSize(640, 420), QSize(200, 120)}) {
    dialog.resize(size);
    // If a minimum size held the window above 200 by 120, the geometry checks below would compare
    // with the wrong numbers, so the loop stops here.
    ASSERT_EQ(dialog.size(), size);
    EXPECT_EQ(menu->geometry(), QRect(0, 0, size.width(), menu->height()));
    // For a menu bar of height h and a window of 200 by 120, the field has to start at y = h and
    // be 200 wide and 120 - h high, leaving no gap and no overlap.
    EXPECT_EQ(text(dialog).geometry(),
              QRect(0, menu->height(), size.width(), size.height() - menu->height()));
  }
}

}  // namespace
}  // namespace kinvela
