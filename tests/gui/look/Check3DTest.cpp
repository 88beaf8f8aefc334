#include "gui/look/Check3D.h"

#include <gtest/gtest.h>
#include <QTest>

#include <utility>
#include <vector>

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
  void command(int id, int detail) override { commands.emplace_back(id, detail); }
  std::vector<std::pair<int, int>> commands;
};

void click(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
}

void releaseSpace(QWidget* control) {
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(control, &release);
}

TEST(Check3DTest, ClicksAndTheSpaceBarToggleBetween0And1) {
  RecordingDialog dialog;
  Check3D* check = dialog.addCheck(300, QStringLiteral("&Names"), QRect(4, 4, 80, 10));
  dialog.show();
  click(check);
  EXPECT_EQ(check->getCheck(), 1);
  click(check);
  EXPECT_EQ(check->getCheck(), 0);
  releaseSpace(check);
  EXPECT_EQ(check->getCheck(), 1);
  QTest::mousePress(check, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(check->getCheck(), 1);  // pressing alone does nothing
  QTest::mouseRelease(check, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(check->getCheck(), 0);
  EXPECT_TRUE(dialog.commands.empty());  // toggling tells the dialog nothing
}

TEST(Check3DTest, InState2ClicksAndTheSpaceBarChangeNothing) {
  RecordingDialog dialog;
  Check3D* check = dialog.addCheck(300, QStringLiteral("&Names"), QRect(4, 4, 80, 10));
  dialog.show();
  check->setCheck(2);
  click(check);
  releaseSpace(check);
  check->toggle();
  EXPECT_EQ(check->getCheck(), 2);
}

TEST(Check3DTest, TransferReadsAndWritesTheStateAsAWord) {
  Check3D check(QStringLiteral("x"));
  std::int16_t word = 2;
  check.transfer(word, Transfer::setData);
  EXPECT_EQ(check.getCheck(), 2);
  check.uncheck();
  check.transfer(word, Transfer::getData);
  EXPECT_EQ(word, 0);
}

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
  click(radios[1]);
  EXPECT_EQ(states(), (std::vector<int>{0, 1, 0}));
  click(radios[2]);
  EXPECT_EQ(states(), (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(group->selected(), 113);
  EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{110, 112}, {110, 113}}));

  group->select(111);
  EXPECT_EQ(states(), (std::vector<int>{1, 0, 0}));
}

TEST_F(RadioGroupTest, AGreyButtonIgnoresClicksAndTheGroup) {
  radios[0]->setCheck(1);
  radios[1]->setCheck(2);
  click(radios[1]);
  EXPECT_EQ(states(), (std::vector<int>{1, 2, 0}));
  group->select(113);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 1}));
  group->select(112);
  EXPECT_EQ(states(), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(group->selected(), 0);
}

TEST_F(RadioGroupTest, AnAcceleratorClicksTheButton) {
  auto* radio = dialog.addRadio(114, QStringLiteral("&Quick"), QRect(8, 50, 80, 10));
  radio->show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::keyClick(&dialog, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(radio->getCheck(), 1);
}

}  // namespace
}  // namespace kinvela
