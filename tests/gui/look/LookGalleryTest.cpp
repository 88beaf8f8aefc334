// Every control of the look in one dialog, saved as a picture for people to look at.
#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "gui/look/Check3D.h"
#include "gui/look/ColourBox.h"
#include "gui/look/Dialog3D.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/look/Static3D.h"
#include "gui/shell/GreyDialog.h"

namespace kinvela {
namespace {

// The picture is the main result: most states are set only to be seen in it. The assertions cover
// little more than the window becoming active and the radio button that was selected.
TEST(LookGalleryTest, EveryControlInOneDialog) {
  Dialog3D dialog(nullptr, QStringLiteral("GALLERY"), QStringLiteral("The dialog look"),
                  QSize(280, 170));
  dialog.addGroupBox(-8, QStringLiteral(" Check boxes "), QRect(6, 4, 84, 56));
  dialog.addCheck(301, QStringLiteral("&Unchecked"), QRect(12, 16, 70, 10));
  dialog.addCheck(302, QStringLiteral("&Checked"), QRect(12, 28, 70, 10))->setCheck(1);
  // State 2 is the grey one, beside 0 for unchecked and 1 for checked.
  dialog.addCheck(303, QStringLiteral("&Grey"), QRect(12, 40, 70, 10))->setCheck(2);
  dialog.addGroupBox(110, QStringLiteral(" Radio buttons "), QRect(96, 4, 84, 56));
  dialog.addRadio(111, QStringLiteral("&First"), QRect(102, 16, 70, 10));
  dialog.addRadio(112, QStringLiteral("&Second"), QRect(102, 28, 70, 10));
  dialog.addRadio(113, QStringLiteral("Grey"), QRect(102, 40, 70, 10))->setCheck(2);
  // Ties the radio buttons from 111 to 113 together under the group box 110, and is made once they
  // are all in the dialog.
  auto* group = new RadioGroup3D(dialog, 110, 111, 113, &dialog);
  group->select(112);

  dialog.addStatic(-1, QStringLiteral("Label :"), QRect(186, 8, 40, 8));
  dialog.addEdit(120, QRect(226, 6, 48, 12), 20)->setText(QStringLiteral("Read only"));
  dialog.addStatic(-1, QStringLiteral("Colour :"), QRect(186, 24, 40, 8));
  dialog.addColourBox(130, QRect(226, 23, 10, 10))->setOn(true);
  dialog.addColourBox(131, QRect(240, 23, 10, 10));

  // Each frame id is paired with its own text, which is drawn inside the frame so that the picture
  // tells which id gave which look.
  const struct {
    int id;
    const char* name;
  } frames[] = {{-9, "-9"}, {-7, "-7"}, {-6, "-6"}, {-5, "-5"}, {-4, "-4"}, {-2, "-2"}, {-1, "-1"}};
  int x = 6;
  for (const auto& frame : frames) {
    dialog.addStatic(frame.id, QString(), QRect(x, 68, 30, 20), kStaticFrame);
    dialog.addStatic(-1, QString::fromLatin1(frame.name), QRect(x + 8, 74, 16, 8), kStaticCentre);
    // A frame is 30 units wide and the gap 6. The seven frames start at 6, 42 and so on up to 222,
    // and the last ends at 252, within the dialog's 280.
    x += 36;
  }

  auto* list = dialog.place(new QListWidget(&dialog), 200, QRect(6, 96, 120, 50));
  GreyList::apply(*list);
  // The empty row and the letter outside ASCII are there to show how the list draws them.
  list->addItems({QStringLiteral("Hansen, Anna (1)"), QStringLiteral("Jensen, Peter (2)"),
                  QString(), QStringLiteral("S\u00f8rensen, Karen (4)")});
  list->setCurrentRow(1);

  // The control is 20 units high, room for two lines of 8 units each.
  dialog.addStatic(
      -1, QStringLiteral("A static text that is wider than its control wraps onto a second line."),
      QRect(134, 96, 140, 20));
  dialog.addButton(1, QStringLiteral("&Ok"), QRect(160, 148, 50, 14), true);
  dialog.addButton(2, QStringLiteral("&Exit"), QRect(220, 148, 50, 14));
  dialog.show();
  dialog.activateWindow();
  // A widget gets the keyboard focus only in an active window, so the focus set below would not
  // show in the picture without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  dialog.control(301)->setFocus();
  test::saveScreenshot(dialog, QStringLiteral("LookGallery"));
  EXPECT_EQ(dialog.control<Radio3D>(112)->getCheck(), 1);
  // An edit looks the same with the focus, apart from its caret.
  dialog.control(120)->setFocus();
  test::saveScreenshot(dialog, QStringLiteral("LookGallery-editFocused"));
}

TEST(LookGalleryTest, AWindowWithAGreyPage) {
  DialogWindow3D window(nullptr, QStringLiteral("FAMILY_EDIT"), QStringLiteral("A dialog window"),
                        QSize(200, 90));
  window.addStatic(-5, QString(), QRect(4, 4, 192, 4), kStaticFrame);
  // The page is itself a control of the window, with id 500, and its own controls are placed
  // relative to the page's corner, not the window's.
  auto* page =
      window.place(new GreyDialog(&window, QStringLiteral("PAGE1")), 500, QRect(4, 12, 192, 60));
  page->addStatic(-9, QString(), QRect(0, 0, 192, 60), kStaticFrame);
  page->addStatic(-1, QStringLiteral("&Birth :"), QRect(6, 8, 40, 8));
  // Kept so that the lookup through the window can be compared with this very widget.
  auto* edit = page->addEdit(101, QRect(50, 6, 80, 12), 20);
  page->addCheck(150, QStringLiteral("&Male"), QRect(6, 26, 60, 10))->check();
  window.addButton(1, QStringLiteral("&Exit"), QRect(146, 74, 50, 14));
  window.show();
  EXPECT_EQ(window.control(101), edit);  // the page's controls are found through the window
  test::saveScreenshot(window, QStringLiteral("DialogWindowWithGreyPage"));
}

}  // namespace
}  // namespace kinvela
