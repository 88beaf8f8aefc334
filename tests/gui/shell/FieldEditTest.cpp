/*
 * Drives the entry field with key events and checks its macros, its limits on text, its Tab order
 * and its date check. All fields of a test share one FieldContext, so a macro stored in one field
 * can be inserted in another, and changes show directly in the fixture's macros and
 * databaseChanged. The date check runs when getText() is called, not while typing. A bad date
 * opens the DATEERROR dialog inside that call, so a test must prepare its answer first.
 */
#include "gui/shell/FieldEdit.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/dates/Today.h"
#include "core/shell/Profile.h"
#include "gui/look/Dialog3D.h"
#include "gui/platform/Help.h"
#include "gui/shell/DateErrorDialog.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/GreyDialog.h"

namespace kinvela {
namespace {

// Types text character by character, as a keyboard with any layout would.
void type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key code 0 and no modifiers leave only the event's text to go by, so a character without a
    // key of its own can be sent too. sendEvent() delivers at once, which lets the event live on
    // the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

class FieldEditTest : public testing::Test {
 protected:
  FieldEditTest() {
    profile.dateFormat = 1;  // "22 Mar 1955"
    dialog.show();
    // Qt gives the keyboard focus only to widgets in the active window.
    QApplication::setActiveWindow(&dialog);
  }

  FieldEdit* addField(int id, int y, int maxLength = 99) {
    auto* field =
        dialog.place(new FieldEdit(context, maxLength, &dialog), id, QRect(4, y, 100, 12));
    // A child added after its parent was shown stays hidden until it is shown itself.
    field->show();
    return field;
  }

  // Presses button id of the DATEERROR dialog once it is open, after typing text.
  void answerDateError(int button, const QString& typed = {}) {
    // button and typed are captured by value because the dialog opens after this function has
    // returned.
    test::whenModalOpens([=, this](QWidget& dialog) {
      ASSERT_EQ(dialog.objectName(), QStringLiteral("DATEERROR"));
      shownDateErrors.push_back(
          findControl(dialog, DateErrorDialog::kEdit)->property("text").toString());
      // A null string, the default, leaves the dialog's text alone, while an empty but not null
      // one would clear it.
      if (!typed.isNull())
        static_cast<QLineEdit*>(findControl(dialog, DateErrorDialog::kEdit))->setText(typed);
      test::saveScreenshot(dialog, QStringLiteral("DateErrorDialog"));
      static_cast<QPushButton*>(findControl(dialog, button))->click();
    });
  }

  FieldMacros macros;
  bool databaseChanged = false;
  Profile profile;
  Today today;
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  // Takes the members above it, so it must be declared after them: members are built in the order
  // of declaration.
  FieldContext context{macros, databaseChanged, profile, today, dialogs, help};
  // Declared after context and so destroyed before it, together with the fields, which are its
  // children and were given that context.
  Dialog3D dialog{nullptr, QStringLiteral("PERSON"), QStringLiteral("Person"), QSize(200, 120)};
  std::vector<QString> shownDateErrors;
};

TEST_F(FieldEditTest, CtrlF3StoresAMacroAndF3PutsItInAnotherField) {
  FieldEdit* first = addField(141, 4);
  FieldEdit* second = addField(142, 20);
  first->setText(QStringLiteral("Smith"));
  QTest::keyClick(first, Qt::Key_F3, Qt::ControlModifier);
  // F3 uses slot 2, the key's number less one. Storing only reads the field, so neither the field
  // nor the database counts as changed.
  EXPECT_EQ(macros[2], "Smith");
  EXPECT_FALSE(databaseChanged);
  EXPECT_FALSE(first->isModified());

  QTest::keyClick(second, Qt::Key_F3);
  EXPECT_EQ(second->text(), QStringLiteral("Smith"));
  EXPECT_TRUE(second->macroModified());
  EXPECT_TRUE(second->isModified());
  EXPECT_TRUE(databaseChanged);
  EXPECT_EQ(first->text(), QStringLiteral("Smith"));
}

TEST_F(FieldEditTest, MacrosKeepTo98CharactersAndFieldsToTheirLimit) {
  FieldEdit* field = addField(141, 4, 120);
  field->setText(QString(110, QLatin1Char('x')));
  QTest::keyClick(field, Qt::Key_F8, Qt::ControlModifier);
  // Of the 110 characters in the field the macro keeps 98, and the next field, limited to 10,
  // takes only 10 of those.
  EXPECT_EQ(macros[7].size(), 98u);
  FieldEdit* small = addField(142, 20, 10);
  QTest::keyClick(small, Qt::Key_F8);
  EXPECT_EQ(small->text().size(), 10);
  QTest::keyClick(small, Qt::Key_F9);
  // No macro was stored under F9, and pressing the key leaves its slot empty.
  EXPECT_EQ(macros[8], "");
}

TEST_F(FieldEditTest, OnlyWindows1252CharactersCanBeTyped) {
  FieldEdit* field = addField(141, 4);
  type(field, QString::fromUtf8("S\xC3\xB8ren \xE2\x82\xAC"));
  type(field, QString::fromUtf8("\xCE\xA9"));
  // getText() gives one Windows-1252 byte for each character: F8 for the o with stroke, 80 for the
  // euro sign. The Greek omega has no code there and was dropped on typing.
  EXPECT_EQ(field->getText(), "S\xF8ren \x80");
}

TEST_F(FieldEditTest, TabMovesWithinTheFieldsDialog) {
  QWidget window;
  // Created before the page, so it comes first in the window's own Tab order, and plain Qt
  // handling would go to it after c.
  auto* outside = new QLineEdit(&window);
  auto* page = new GreyDialog(&window, QStringLiteral("PAGE"));
  page->setGeometry(0, 30, 200, 100);
  auto* a = page->place(new FieldEdit(context, 20, page), 1, QRect(4, 4, 60, 12));
  auto* b = page->place(new FieldEdit(context, 20, page), 2, QRect(4, 20, 60, 12));
  auto* c = page->place(new FieldEdit(context, 20, page), 3, QRect(4, 36, 60, 12));
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), b);  // a page gives its second control the focus
  QTest::keyClick(b, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), c);
  QTest::keyClick(c, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), a);  // round within the page, past the field outside
  QTest::keyClick(a, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), c);
  // The Tab keys moved the focus and were not entered as text.
  EXPECT_EQ(c->text(), QString());
  EXPECT_NE(QApplication::focusWidget(), outside);
}

TEST_F(FieldEditTest, AValidDateIsNormalized) {
  FieldEdit* field = addField(104, 4);
  field->setDateCheck(true);
  QTest::keyClicks(field, QStringLiteral("22 mar 1955"));
  EXPECT_TRUE(field->isModified());
  // getText() does more than read: it rewrites "22 mar 1955" in the profile's format, clears the
  // modified mark and sets databaseChanged.
  EXPECT_EQ(field->getText(), "22 Mar 1955");
  EXPECT_FALSE(field->isModified());
  EXPECT_TRUE(databaseChanged);
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_TRUE(shownDateErrors.empty());
}

TEST_F(FieldEditTest, AcceptKeepsAnInvalidDateAsTyped) {
  FieldEdit* field = addField(104, 4);
  field->setDateCheck(true);
  field->setText(QStringLiteral("31 Foo 1955"));
  answerDateError(DateErrorDialog::kAccept);
  EXPECT_EQ(field->getText(), "31 Foo 1955");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_EQ(shownDateErrors, (std::vector<QString>{QStringLiteral("31 Foo 1955")}));
  EXPECT_TRUE(databaseChanged);
  EXPECT_FALSE(field->isModified());
}

TEST_F(FieldEditTest, FixedOkTriesTheCorrectionAndNormalizesIt) {
  FieldEdit* field = addField(104, 4);
  field->setDateCheck(true);
  field->setText(QStringLiteral("22 Maj 1955"));
  answerDateError(DateErrorDialog::kFixedOk, QStringLiteral("22 mar 1955"));
  EXPECT_EQ(field->getText(), "22 Mar 1955");
}

TEST_F(FieldEditTest, FixedOkWithAnotherBadDateStaysOpenAndAcceptTakesTheLastTry) {
  std::string value;
  int result = -1;
  test::whenModalOpens([&](QWidget& shown) {
    auto* edit = static_cast<QLineEdit*>(findControl(shown, DateErrorDialog::kEdit));
    edit->setText(QStringLiteral("still wrong"));
    static_cast<QPushButton*>(findControl(shown, DateErrorDialog::kFixedOk))->click();
    EXPECT_TRUE(shown.isVisible());
    // This text is never tried with kFixedOk, so the accepted value stays "still wrong", the last
    // one that was.
    edit->setText(QStringLiteral("typed after"));
    static_cast<QPushButton*>(findControl(shown, DateErrorDialog::kHelp))->click();
    static_cast<QPushButton*>(findControl(shown, DateErrorDialog::kAccept))->click();
  });
  DateErrorDialog dateError(&dialog, "xyz", 1, today, help);
  result = dateError.exec();
  value = dateError.value();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(value, "still wrong");
  EXPECT_EQ(help.topics, (std::vector<int>{21}));
}

TEST_F(FieldEditTest, ClosingTheDateErrorOtherwiseKeepsTheTextAsSubmitted) {
  test::whenModalOpens([](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
  FieldEdit* field = addField(104, 4);
  field->setDateCheck(true);
  field->setText(QStringLiteral("about 1900 or so, long text"));
  // Closing with Escape keeps the text without a correction, cut after the first letter of "long".
  EXPECT_EQ(field->getText(), "about 1900 or so, l");  // the check reads 19 characters
}

TEST_F(FieldEditTest, WithoutTheDateCheckTheTextIsPlain) {
  FieldEdit* field = addField(141, 4);
  field->setText(QStringLiteral("31 Foo 1955"));
  // No answer is prepared here, so a date dialog opened by mistake would keep getText() waiting.
  EXPECT_EQ(field->getText(), "31 Foo 1955");
  EXPECT_FALSE(databaseChanged);
}

}  // namespace
}  // namespace kinvela
