/*
 * Checks two looks by painting a widget into an image and comparing pixels with exact colours.
 * Sample points are chosen to miss or hit the text on purpose, and the last test compares two rows
 * with each other, since it needs only a difference.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QListWidget>

#include "gui/look/ColourBox.h"
#include "gui/look/ControlHost.h"
#include "gui/look/GreyList.h"

namespace kinvela {
namespace {

QColor centreOf(QWidget& widget) {
  // Measures the image, not the widget, because a grab may hold more pixels than the widget's size
  // on a scaled screen.
  const QImage image = widget.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(ColourBoxTest, GreyWhenOffAndItsColourWhenOn) {
  ColourBox box(13);
  registerControl(box, 120);
  box.resize(12, 12);
  box.show();
  EXPECT_EQ(centreOf(box), QColor(128, 128, 128));
  box.setOn(true);
  EXPECT_EQ(centreOf(box), QColor(255, 0, 0));
  const QImage image = box.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));  // its sunken edge
  EXPECT_EQ(image.pixelColor(11, 11), QColor(Qt::white));
}

TEST(GreyListTest, TheSelectionIsYellowOnBlackAndEmptyItemsDrawNothing) {
  QListWidget list;
  GreyList::apply(list);
  list.addItems({QStringLiteral("Hansen, Anna"), QString(), QStringLiteral("Jensen, Peter")});
  list.resize(200, 100);
  list.show();
  list.setCurrentRow(2);
  const QImage image = list.viewport()->grab().toImage();
  const QRect first = list.visualItemRect(list.item(0));
  const QRect empty = list.visualItemRect(list.item(1));
  const QRect selected = list.visualItemRect(list.item(2));
  // Two pixels from the right end lie past the text, so this reads the background.
  EXPECT_EQ(image.pixelColor(first.right() - 2, first.center().y()), QColor(192, 192, 192));
  EXPECT_EQ(image.pixelColor(empty.center()), QColor(192, 192, 192));
  EXPECT_EQ(image.pixelColor(selected.right() - 2, selected.center().y()), QColor(Qt::black));
  // Where the strokes fall depends on the font, so one pure yellow pixel in the first 60 columns
  // is enough.
  bool yellowText = false;
  for (int x = selected.left(); x < selected.left() + 60; ++x) {
    for (int y = selected.top(); y <= selected.bottom(); ++y)
      yellowText |= image.pixelColor(x, y) == QColor(255, 255, 0);
  }
  EXPECT_TRUE(yellowText);
}

// A file name with letters a stored text lacks (a folder named 漢字) keeps them in the list:
// its row does not look like one of question marks.
TEST(GreyListTest, ARowShowsLettersOutsideTheStoredCharacterSet) {
  QListWidget list;
  GreyList::apply(list);
  list.addItems({QStringLiteral("[\u6F22\u5B57]"), QStringLiteral("[??]")});
  list.resize(200, 60);
  list.show();
  const QImage image = list.viewport()->grab().toImage();
  const QRect letters = list.visualItemRect(list.item(0));
  const QRect marks = list.visualItemRect(list.item(1));
  // Images of different sizes always compare unequal, so both rows are cut to a common size to let
  // only their content decide.
  const QSize both = letters.size().boundedTo(marks.size());
  EXPECT_NE(image.copy(QRect(letters.topLeft(), both)), image.copy(QRect(marks.topLeft(), both)));
}

}  // namespace
}  // namespace kinvela
