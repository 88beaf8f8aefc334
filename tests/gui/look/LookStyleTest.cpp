/*
 * Checks what initDialogLook gives to widgets that set nothing themselves, and the fixed size and
 * title bar buttons of the two dialog classes. It relies on the test program having called
 * initDialogLook before any test runs.
 */
#include "gui/look/LookStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include "gui/look/Dialog3D.h"
#include "gui/platform/Drawing.h"

namespace kinvela {
namespace {

// The gui tests' application is set up as the programs are (initDialogLook).
TEST(LookStyleTest, EveryWidgetGetsTheWindowsStyleTheGreyPaletteAndTheDialogFont) {
  EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
  QMenu menu;
  QMessageBox box;
  QPushButton button;
  for (const QWidget* widget : std::initializer_list<const QWidget*>{&menu, &box, &button}) {
    // QFontInfo tells which font is really used, whereas font() only repeats the request, so a
    // substituted family fails here.
    EXPECT_EQ(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"))
        << widget->metaObject()->className();
    EXPECT_EQ(widget->font().pixelSize(), 12) << widget->metaObject()->className();
    EXPECT_EQ(widget->palette().color(QPalette::Window), toQColor(kLightGrey));
    EXPECT_EQ(widget->palette().color(QPalette::Button), toQColor(kLightGrey));
  }
}

TEST(LookStyleTest, DialogsKeepTheSizeOfTheirResourceAndHaveNoMaximiseBox) {
  Dialog3D modal(nullptr, QStringLiteral("TEST"), QStringLiteral("Test"), QSize(100, 50));
  DialogWindow3D modeless(nullptr, QStringLiteral("TEST"), QStringLiteral("Test"), QSize(100, 50));
  for (QWidget* dialog : std::initializer_list<QWidget*>{&modal, &modeless}) {
    // The size and flags are read after show(), so they are those of the window on screen.
    dialog->show();
    // Equal limits leave the user no room to resize the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->size(), dialog->minimumSize());
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  }
  // windowType() masks out the hints, leaving the bare kind of window to compare.
  EXPECT_EQ(modal.windowType(), Qt::Dialog);
  EXPECT_EQ(modeless.windowType(), Qt::Window);
  EXPECT_TRUE(modeless.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace kinvela
