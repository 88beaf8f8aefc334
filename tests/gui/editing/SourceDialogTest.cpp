/*
 * Drives the event source editor with key presses and menu actions, then checks what it stored.
 * The dialog runs modally, so each test queues its actions with whenDialogOpens before exec(), and
 * the queued actions have to end by closing the dialog or exec() would not return. The dialog gets
 * the event itself and the databaseChanged flag, and the stored results are checked on those two
 * after the dialog has closed.
 */
#include "gui/editing/SourceDialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/database/Family.h"
#include "core/database/Person.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/look/ControlHost.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

class SourceDialogTest : public testing::Test {
 protected:
  // The source has two lines joined by CR LF and the quality is one character, so a test can tell
  // an untouched field from one that was rewritten or lost its line ends.
  SourceDialogTest() {
    person.event(Person::kDeath)->setSource("Church book\r\npage 12");
    person.event(Person::kDeath)->setQuality("2");
  }

  // Opens the editor of person's death modally and runs action in it.
  void edit(std::function<void(QWidget& dialog)> action) {
    SourceDialog dialog(nullptr, person.event(Person::kDeath), databaseChanged);
    // This has to come before exec(), which blocks until the dialog closes; registered later, the
    // action would never get to run in it.
    test::whenDialogOpens(QStringLiteral("SOURCE_DATA"), std::move(action));
    dialog.exec();
  }

  // The control must exist and be a MultiLineEdit, since the result of the cast is dereferenced
  // directly.
  static MultiLineEdit& source(QWidget& dialog) {
    return *qobject_cast<MultiLineEdit*>(findControl(dialog, SourceDialog::kSourceEdit));
  }
  static QLineEdit& quality(QWidget& dialog) {
    return *qobject_cast<QLineEdit*>(findControl(dialog, SourceDialog::kQualityEdit));
  }
  // Menu actions are found by object name, "id" followed by the command number, so 103 looks for
  // "id103". A failed ASSERT_NE leaves only this helper; the calling action goes on.
  static void menuCommand(QWidget& dialog, int id) {
    auto* item = dialog.findChild<QAction*>(QStringLiteral("id%1").arg(id));
    ASSERT_NE(item, nullptr) << "no menu item " << id;
    item->trigger();
  }

  Person person{1};
  // Starts false and is not reset between calls of edit(), so within one test it shows whether any
  // run so far stored something.
  bool databaseChanged = false;
};

TEST_F(SourceDialogTest, ShowsTheEventsSourceAndQualityUnderItsMenu) {
  edit([&](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Source information"));
    EXPECT_EQ(source(dialog).text1252(), "Church book\r\npage 12");
    EXPECT_EQ(quality(dialog).text(), QStringLiteral("2"));
    EXPECT_EQ(quality(dialog).maxLength(), 1);
    QStringList items;
    for (const QAction* action : dialog.findChild<QMenuBar*>()->actions()) {
      // Name and caption go into one string, so a single comparison covers the command ids, the
      // captions with their accelerators and the order of the items.
      items << action->objectName() + QLatin1Char(' ') + action->text();
    }
    EXPECT_EQ(items, (QStringList{"id103 &Exit", "id24325 &Undo", "id24320 &Cut", "id24321 C&opy",
                                  "id24322 &Paste"}));
    // Nothing lies under the menu bar.
    EXPECT_GE(source(dialog).y(), dialog.findChild<QMenuBar*>()->geometry().bottom());
    test::saveScreenshot(dialog, QStringLiteral("SourceDialog"));
    dialog.close();
  });
}

// A typed quality is stored alone: the source stays as it was.
TEST_F(SourceDialogTest, ExitStoresOnlyWhatWasTyped) {
  edit([&](QWidget& dialog) {
    quality(dialog).setFocus();
    quality(dialog).selectAll();
    // The field takes one character, so of "37" the "3" is kept and the "7" is dropped.
    QTest::keyClicks(&quality(dialog), QStringLiteral("37"));
    menuCommand(dialog, 103);
  });
  EXPECT_EQ(person.event(Person::kDeath)->quality(), "3");
  EXPECT_EQ(person.event(Person::kDeath)->source(), "Church book\r\npage 12");
  EXPECT_TRUE(databaseChanged);
}

// Typed lines are stored with CR LF; Alt+E is the menu's "&Exit".
TEST_F(SourceDialogTest, ExitStoresTheEditedSourceWithCrLf) {
  edit([&](QWidget& dialog) {
    MultiLineEdit& text = source(dialog);
    text.setFocus();
    // Without the move to the end, Return would split the existing text where the cursor stands
    // instead of starting a third line.
    text.moveCursor(QTextCursor::End);
    QTest::keyClick(&text, Qt::Key_Return);
    QTest::keyClicks(&text, QStringLiteral("seen 1996"));
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
  });
  EXPECT_EQ(person.event(Person::kDeath)->source(), "Church book\r\npage 12\r\nseen 1996");
  EXPECT_EQ(person.event(Person::kDeath)->quality(), "2");
  EXPECT_TRUE(databaseChanged);
}

// Escape and the close box leave the event and databaseChanged as they were.
TEST_F(SourceDialogTest, ClosingOtherwiseStoresNothing) {
  // Both rounds use the same person and flag, so the second one would also notice anything the
  // first had left behind.
  for (const bool escape : {true, false}) {
    edit([&](QWidget& dialog) {
      source(dialog).setFocus();
      QTest::keyClicks(&source(dialog), QStringLiteral("lost"));
      quality(dialog).setFocus();
      quality(dialog).selectAll();
      QTest::keyClicks(&quality(dialog), QStringLiteral("9"));
      if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      } else {
        dialog.close();
      }
    });
    EXPECT_EQ(person.event(Person::kDeath)->source(), "Church book\r\npage 12");
    EXPECT_EQ(person.event(Person::kDeath)->quality(), "2");
    EXPECT_FALSE(databaseChanged);
  }
}

// Cut, Paste and Undo of the menu work on the field with the focus.
TEST_F(SourceDialogTest, EditCommandsActOnTheFocusedField) {
  edit([&](QWidget& dialog) {
    MultiLineEdit& text = source(dialog);
    text.setFocus();
    text.selectAll();
    menuCommand(dialog, 24320);
    EXPECT_EQ(text.text1252(), "");
    // This second cut replaces the source text on the clipboard with "2", which is what the later
    // paste puts into the source field.
    quality(dialog).setFocus();
    quality(dialog).selectAll();
    menuCommand(dialog, 24320);
    EXPECT_EQ(quality(dialog).text(), QString());
    // Undo goes to the quality, which has the focus. The source stays cut, as the paste below
    // shows by giving exactly "2".
    menuCommand(dialog, 24325);
    EXPECT_EQ(quality(dialog).text(), QStringLiteral("2"));
    text.setFocus();
    menuCommand(dialog, 24322);
    EXPECT_EQ(text.text1252(), "2");
    // One undo takes back the paste alone and not the cut before it, so the source is empty again,
    // and empty is what Exit then stores.
    menuCommand(dialog, 24325);
    EXPECT_EQ(text.text1252(), "");
    menuCommand(dialog, 103);
  });
  EXPECT_EQ(person.event(Person::kDeath)->source(), "");
  EXPECT_TRUE(databaseChanged);
}

TEST_F(SourceDialogTest, EditsTheMarriageOfAFamily) {
  Family family(4);
  family.event()->setSource("Parish register");
  // The dialog is built here because edit() is tied to the person's death; any event can be handed
  // to it, and the family's is the marriage.
  SourceDialog dialog(nullptr, family.event(), databaseChanged);
  test::whenDialogOpens(QStringLiteral("SOURCE_DATA"), [&](QWidget& shown) {
    EXPECT_EQ(source(shown).text1252(), "Parish register");
    quality(shown).selectAll();
    QTest::keyClicks(&quality(shown), QStringLiteral("1"));
    menuCommand(shown, 103);
  });
  dialog.exec();
  EXPECT_EQ(family.event()->quality(), "1");
  // Reading through the family's own accessor shows that it and event() reach the same source,
  // which typing a quality left alone.
  EXPECT_EQ(family.marriageSource(), "Parish register");
}

}  // namespace
}  // namespace kinvela
