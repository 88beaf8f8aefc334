#include "gui/look/Dialog3D.h"

#include <QPaintEvent>

namespace kinvela {

namespace {
constexpr int kOk = 1;
constexpr int kCancel = 2;
}  // namespace

Dialog3D::Dialog3D(QWidget* parent, const QString& resourceName, const QString& caption,
                   const QSize& dialogUnits)
    : QDialog(parent), ControlHost(static_cast<QWidget&>(*this)), resourceName_(resourceName) {
  setObjectName(resourceName);
  setWindowTitle(caption);
  setFixedSize(fromDialogUnits(QRect(QPoint(0, 0), dialogUnits)).size());
}

void Dialog3D::command(int id, int) {
  if (id == kOk || id == kCancel) done(id);
}

void Dialog3D::reject() { done(kCancel); }

void Dialog3D::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

DialogWindow3D::DialogWindow3D(QWidget* parent, const QString& resourceName, const QString& caption,
                               const QSize& dialogUnits)
    : QWidget(parent, Qt::Window),
      ControlHost(static_cast<QWidget&>(*this)),
      resourceName_(resourceName) {
  setObjectName(resourceName);
  setWindowTitle(caption);
  resize(fromDialogUnits(QRect(QPoint(0, 0), dialogUnits)).size());
}

void DialogWindow3D::paintEvent(QPaintEvent* event) { paintBackground(event->rect()); }

}  // namespace kinvela
