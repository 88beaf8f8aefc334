/*
 * Sends mouse and key events to check boxes, radio buttons and radio groups and checks their
 * states, signals, focus and painting. A control's state is 0 for off, 1 for on or 2 for grey, and
 * a grey control ignores the user until the program sets another state. RecordingDialog keeps the
 * commands that reach the dialog: a radio group reports its own id with that of the chosen button,
 * while a check box reports nothing. Tests that depend on focus or accelerators must first make
 * the dialog active with showActive().
 */
#include "gui/look/Check3D.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <utility>
#include <vector>

#include "core/draw/RecordingSurface.h"
#include "gui/look/CheckPainting.h"
#include "gui/look/Dialog3D.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"

namespace kinvela {
namespace {

// A dialog that remembers the commands its controls send.
class RecordingDialog : public Dialog3D {
 public:
  RecordingDialog()
      : Dialog3D(nullptr, QStringLiteral("TEST"), QStringLiteral("Test"), QSize(160, 100)) {}
  // Stores the pair instead of acting on it; choosing button 112 in group 110 arrives as {110,
  // 112}.
  void command(int id, int detail) override { commands.emplace_back(id, detail); }
  std::vector<std::pair<int, int>> commands;
};

// The point is 4 pixels from the left edge and half way down, so it depends neither on the length
// of the label nor on the height of the control.
void click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

// Waits until the window is really active, because without an active window
// QApplication::focusWidget() is null and accelerators do not fire.
void showActive(QWidget& dialog) {
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

TEST(Check3DTest, ClicksAndTheSpaceBarToggleBetween0And1AndSayWhenTheyDo) {
  RecordingDialog dialog;
  Check3D* check = dialog.addCheck(300, QStringLiteral("&Names"), QRect(4, 4, 80, 10));
  QSignalSpy toggled(check, &QAbstractButton::toggled);
  QSignalSpy clicked(check, &QAbstractButton::clicked);
  dialog.show();
  click(check);
  EXPECT_EQ(check->getCheck(), 1);
  click(check);
  EXPECT_EQ(check->getCheck(), 0);
  QTest::keyClick(check, Qt::Key_Space);
  EXPECT_EQ(check->getCheck(), 1);
  QTest::mousePress(check, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(check->getCheck(), 1);  // pressing alone does nothing
  QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(check->getCheck(), 0);

  // The state went 0, 1, 0, 1, 0: two clicks, the space bar, and one press with its release. That
  // makes four changes, each with one clicked and one toggled.
  EXPECT_EQ(clicked.count(), 4);
  ASSERT_EQ(toggled.count(), 4);
  // Entry 2 belongs to the space bar, which switched on, and entry 3 to the mouse release, which
  // switched off.
  EXPECT_EQ(toggled.at(2).at(0).toBool(), true);
  EXPECT_EQ(toggled.at(3).at(0).toBool(), false);
  EXPECT_TRUE(dialog.commands.empty());  // the dialog reads the state when it needs it
}

TEST(Check3DTest, InState2NeitherMouseNorKeysChangeItOrSayAnything) {
  RecordingDialog dialog;
  Check3D* check = dialog.addCheck(300, QStringLiteral("&Names"), QRect(4, 4, 80, 10));
  // Going through 1 first gives the later isChecked() test its meaning: entering state 2 has to
  // clear the checked flag.
  check->setCheck(1);
  check->setCheck(2);
  showActive(dialog);
  check->setFocus();
  // The spies start only after the setCheck() calls, so they count nothing but what the user's
  // input causes.
  QSignalSpy toggled(check, &QAbstractButton::toggled);
  QSignalSpy clicked(check, &QAbstractButton::clicked);
  click(check);
  QTest::keyClick(check, Qt::Key_Space);
  // Alt+N is the accelerator of "&Names" and goes to the dialog, which would normally pass it on
  // as a click.
  QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
  check->toggle();
  EXPECT_EQ(check->getCheck(), 2);
  EXPECT_FALSE(check->isChecked());
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(toggled.count(), 0);

  check->setCheck(0);  // the program takes it out of the grey
  click(check);
  EXPECT_EQ(check->getCheck(), 1);
}

TEST(Check3DTest, TransferReadsAndWritesTheStateAsAWord) {
  Check3D check(QStringLiteral("x"));
  std::int16_t word = 2;
  // setData copies the word into the control and getData copies the state back. The uncheck() in
  // between takes the control from 2 to 0, so the final 0 can only have come from the control.
  check.transfer(word, Transfer::setData);
  EXPECT_EQ(check.getCheck(), 2);
  check.uncheck();
  check.transfer(word, Transfer::getData);
  EXPECT_EQ(word, 0);
}

TEST(Check3DTest, TheFocusMarkIsADottedRectangleAroundTheText) {
  RecordingSurface surface;  // "ABC" is 16 high, every character 10 wide
  paintCheckBox(surface, {0, 0, 200, 20}, 20, {21, "&Names", true});
  const std::vector<DrawOp> marks = surface.opsOf(DrawOp::Kind::focusRect);
  ASSERT_EQ(marks.size(), 1u);
  // From 2 pixels right of the 16-pixel box to 2 pixels past the 5 shown characters.
  EXPECT_EQ(marks[0].rect, (Rect{18, 1, 72, 19}));

  RecordingSurface unfocused;
  paintCheckBox(unfocused, {0, 0, 200, 20}, 20, {21, "&Names", false});
  EXPECT_TRUE(unfocused.opsOf(DrawOp::Kind::focusRect).empty());
}

// Two check boxes, a group of three radio buttons and a push button, in that order.
class KeyboardTest : public testing::Test {
 protected:
  // The order of creation matters, since the tests expect Tab to walk the controls in that order.
  KeyboardTest() {
    first = dialog.addCheck(301, QStringLiteral("&Names"), QRect(4, 4, 80, 10));
    second = dialog.addCheck(302, QStringLiteral("&Dates"), QRect(4, 16, 80, 10));
    dialog.addGroupBox(110, QStringLiteral(" Include "), QRect(2, 28, 150, 44))->hide();
    for (int id = 111; id <= 113; ++id) {
      radios.push_back(dialog.addRadio(id, QStringLiteral("Choice %1").arg(id),
                                       QRect(8, 30 + (id - 111) * 12, 80, 10)));
    }
    // Made after the loop because it is given its buttons by number, 111 to 113, along with 110,
    // the id it puts into commands.
    group = new RadioGroup3D(dialog, 110, 111, 113, &dialog);
    button = dialog.addButton(1, QStringLiteral("OK"), QRect(100, 80, 40, 14));
  }

  // One state for each button in id order; {0, 2, 1} means that 112 is grey and 113 is checked.
  std::vector<int> states() const {
    std::vector<int> result;
    for (const Radio3D* radio : radios) result.push_back(radio->getCheck());
    return result;
  }

  // Sends the key to whichever control has the focus, so a row of presses follows the focus as a
  // user would. Some control must have the focus before the first press.
  void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

  RecordingDialog dialog;
  Check3D* first = nullptr;
  Check3D* second = nullptr;
  std::vector<Radio3D*> radios;
  RadioGroup3D* group = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(KeyboardTest, TabVisitsEachCheckBoxAndTheGroupOnceAtItsCheckedButton) {
  group->select(112);
  showActive(dialog);
  first->setFocus();
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second);
  press(Qt::Key_Space);
  EXPECT_EQ(second->getCheck(), 1);
  EXPECT_EQ(first->getCheck(), 0);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), radios[1]);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button);
  // Going backwards also lands on the checked button, although 113 is the nearer neighbour of the
  // push button.
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), radios[1]);
}

// A grey button does nothing, so Tab passes it by, and finds it again once it is usable.
TEST_F(KeyboardTest, TabPassesGreyButtonsBy) {
  group->select(112);
  second->setCheck(2);
  // Greying the buttons takes away the choice of 112 as well, so the group offers no stop and Tab
  // goes from the first check box straight to the push button.
  for (Radio3D* radio : radios) radio->setCheck(2);
  showActive(dialog);
  first->setFocus();
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), button);
  press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), first);

  second->setCheck(0);
  for (Radio3D* radio : radios) radio->setCheck(0);
  // The stop moves with the choice: the group is now entered at 113, not at its first button.
  group->select(113);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), second);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), radios[2]);
}

TEST_F(KeyboardTest, ArrowsMoveWithinTheGroupPastAGreyButtonAndRoundIt) {
  radios[1]->setCheck(2);
  group->select(111);
  showActive(dialog);
  radios[0]->setFocus();
  // Drops anything sent during the preparation, so that the list below holds the arrow keys'
  // commands alone.
  dialog.commands.clear();

  // Down skips the grey 112 and goes from 111 to 113, Right wraps from 113 to 111, and Up wraps
  // back to 113. Each step moves the focus and the check together and sends one command.
  press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), radios[2]);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 1}));
  press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), radios[0]);
  EXPECT_EQ(states(), (std::vector<int>{1, 2, 0}));
  press(Qt::Key_Up);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(dialog.commands,
            (std::vector<std::pair<int, int>>{{110, 113}, {110, 111}, {110, 113}}));

  press(Qt::Key_Space);  // the checked button chosen again tells the dialog again
  EXPECT_EQ(dialog.commands.back(), (std::pair<int, int>{110, 113}));
}

// A radio group on its own, tested mostly by mouse. The constructor shows the dialog without
// waiting for it to become active, so a test that uses keys calls showActive() itself.
class RadioGroupTest : public testing::Test {
 protected:
  RadioGroupTest() {
    dialog.addGroupBox(110, QStringLiteral(" Include "), QRect(2, 2, 150, 50))->hide();
    for (int id = 111; id <= 113; ++id) {
      radios.push_back(dialog.addRadio(id, QStringLiteral("Choice %1").arg(id),
                                       QRect(8, 12 + (id - 111) * 12, 80, 10)));
    }
    group = new RadioGroup3D(dialog, 110, 111, 113, &dialog);
    dialog.show();
  }

  std::vector<int> states() const {
    std::vector<int> result;
    for (const Radio3D* radio : radios) result.push_back(radio->getCheck());
    return result;
  }

  RecordingDialog dialog;
  std::vector<Radio3D*> radios;
  RadioGroup3D* group = nullptr;
};

TEST_F(RadioGroupTest, AClickChecksOneUnchecksTheOthersAndTellsTheDialog) {
  QSignalSpy toggled(radios[1], &QAbstractButton::toggled);
  click(radios[1]);
  EXPECT_EQ(states(), (std::vector<int>{0, 1, 0}));
  click(radios[2]);
  EXPECT_EQ(states(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(group->selected(), 113);
  // One command for each click, naming the button that was chosen; the neighbour that loses its
  // check sends none.
  EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{110, 112}, {110, 113}}));
  EXPECT_EQ(toggled.count(), 2);  // on, then off when its neighbour was chosen

  group->select(111);
  EXPECT_EQ(states(), (std::vector<int>{1, 0, 0}));
}

TEST_F(RadioGroupTest, AGreyButtonIgnoresClicksAndTheGroup) {
  radios[0]->setCheck(1);
  radios[1]->setCheck(2);
  QSignalSpy clicked(radios[1], &QAbstractButton::clicked);
  click(radios[1]);
  EXPECT_EQ(states(), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(clicked.count(), 0);
  // Selecting 113 clears 111 but leaves the grey 112 at 2.
  group->select(113);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 1}));
  // A grey button cannot be selected, yet the others are cleared all the same, so nothing is
  // checked and selected() returns 0.
  group->select(112);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(group->selected(), 0);
}

TEST_F(RadioGroupTest, AnAcceleratorClicksTheButton) {
  // 114 lies outside the group's range of 111 to 113. It needs its own show() because Qt keeps a
  // child hidden when it is added to a window that is already visible.
  auto* radio = dialog.addRadio(114, QStringLiteral("&Quick"), QRect(8, 50, 80, 10));
  radio->show();
  showActive(dialog);
  QTest::keyClick(&dialog, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(radio->getCheck(), 1);
  EXPECT_EQ(QApplication::focusWidget(), radio);
}

}  // namespace
}  // namespace kinvela
