/*
 * Builds two kinds of window that host the look's controls, one a dialog and one a free-standing
 * window, each with a size fixed from dialog units. The constructors turn those units into pixels
 * with fromDialogUnits and pass them to fixSize, and painting goes to paintBackground. The dialog
 * closes through done(), reached from command() or reject().
 */
#include "gui/look/Dialog3D.h"

#include <QPaintEvent>

namespace kinvela {

namespace {
constexpr int kOk = 1;
constexpr int kCancel = 2;

// A dialog has the size its resource gives: no sizing, no maximise box; extraButtons
// are the caption buttons beside the close button.
void fixSize(QWidget& dialog, const QSize& size, Qt::WindowFlags extraButtons) {
  dialog.setFixedSize(size);
  // setWindowFlags replaces the whole set, so the type bits are carried over; without them a
  // dialog would become a plain widget.
  const Qt::WindowFlags type = dialog.windowFlags() & Qt::WindowType_Mask;
  dialog.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint | extraButtons);
}

}  // namespace

Dialog3D::Dialog3D(QWidget* parent, const QString& resourceName, const QString& caption,
                   const QSize& dialogUnits)
    : QDialog(parent), ControlHost(static_cast<QWidget&>(*this)), resourceName_(resourceName) {
  setObjectName(resourceName);
  setWindowTitle(caption);
  fixSize(*this, fromDialogUnits(QRect(QPoint(0, 0), dialogUnits)).size(), {});
}

void Dialog3D::command(int id, int) {
  if (id == kOk || id == kCancel) done(id);
}

// QDialog's own reject() would end exec() with 0.
void Dialog3D::reject() { done(kCancel); }

void Dialog3D::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

DialogWindow3D::DialogWindow3D(QWidget* parent, const QString& resourceName, const QString& caption,
                               const QSize& dialogUnits)
    : QWidget(parent, Qt::Window),
      ControlHost(static_cast<QWidget&>(*this)),
      resourceName_(resourceName) {
  setObjectName(resourceName);
  setWindowTitle(caption);
  fixSize(*this, fromDialogUnits(QRect(QPoint(0, 0), dialogUnits)).size(),
          Qt::WindowMinimizeButtonHint);
}

void DialogWindow3D::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

}  // namespace kinvela
