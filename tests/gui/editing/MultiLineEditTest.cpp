#include "gui/editing/MultiLineEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <string>

namespace kinvela {
namespace {

class MultiLineEditTest : public testing::Test {
 protected:
  MultiLineEditTest() {
    edit.resize(200, 100);
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
  }
  MultiLineEdit edit;
};

TEST_F(MultiLineEditTest, EnterBreaksTheLineWithCrLfAndCtrlEnterDoesNot) {
  QTest::keyClicks(&edit, QStringLiteral("one"));
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, QStringLiteral("two"));
  QTest::keyClick(&edit, Qt::Key_Enter);
  QTest::keyClicks(&edit, QStringLiteral("three"));
  QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(edit.text1252(), "one\r\ntwo\r\nthree");
  EXPECT_EQ(edit.blockCount(), 3);
  EXPECT_TRUE(edit.isModified());
}

// Any line end a stored text has is shown as a line break and stored again as CR LF;
// showing a text is no change.
TEST_F(MultiLineEditTest, StoredTextsComeBackWithCrLf) {
  edit.setText1252("a\r\nb\nc\rd\r\n\xE6");
  EXPECT_EQ(edit.blockCount(), 5);
  EXPECT_EQ(edit.text1252(), "a\r\nb\r\nc\r\nd\r\n\xE6");
  EXPECT_FALSE(edit.isModified());
}

TEST_F(MultiLineEditTest, TheFocusPutsTheCaretAtTheBeginning) {
  edit.setText1252("first\r\nsecond");
  edit.selectAll();
  edit.clearFocus();
  edit.setFocus();
  EXPECT_EQ(edit.textCursor().position(), 0);
  EXPECT_FALSE(edit.textCursor().hasSelection());
}

// Its window coming back to the front (the help closed, a message answered) gives the
// field the focus again; the typing goes on at the caret.
TEST_F(MultiLineEditTest, TheWindowComingBackKeepsTheCaret) {
  edit.setText1252("first part");
  edit.moveCursor(QTextCursor::End);
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&edit, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&edit, &in);
  QTest::keyClicks(&edit, QStringLiteral(" second part"));
  EXPECT_EQ(edit.text1252(), "first part second part");
}

// The field holds 31999 characters as stored, a line break counting two, whether typed
// or pasted.
TEST_F(MultiLineEditTest, TypingAndPastingStopAtTheCapacity) {
  const std::string full(31996, 'x');
  const auto tail = [&] { return edit.text1252().substr(full.size()); };
  edit.setText1252(full);
  edit.moveCursor(QTextCursor::End);
  QTest::keyClick(&edit, Qt::Key_Return);
  QTest::keyClicks(&edit, QStringLiteral("abc"));
  EXPECT_EQ(edit.text1252().size(), 31999u);
  EXPECT_EQ(tail(), "\r\na");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(tail(), "");

  // Three characters of room: the line break of the pasted text does not fit.
  QApplication::clipboard()->setText(QStringLiteral("pq\nrs"));
  edit.paste();
  EXPECT_EQ(tail(), "pq");
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(tail(), "pq");

  // Over a selection the selected text makes room.
  edit.selectAll();
  QApplication::clipboard()->setText(QStringLiteral("new\r\ntext"));
  edit.paste();
  EXPECT_EQ(edit.text1252(), "new\r\ntext");
}

TEST_F(MultiLineEditTest, CharactersWindows1252CannotHoldCannotBeTyped) {
  for (const char16_t c : {u'a', u'\u0142', u'\u20AC', u'b'}) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(&edit, &key);
  }
  EXPECT_EQ(edit.text1252(),
            "a\x80"
            "b");
}

}  // namespace
}  // namespace kinvela
