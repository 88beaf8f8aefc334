#pragma once

#include <QDialog>
#include <QString>

#include "gui/look/ControlHost.h"

namespace kinvela {

// A modal dialog of the look: light grey, with its controls known by id. Its object
// name is the resource name ("DATEERROR"), so tests find it among the open windows.
// exec() gives the id that closed it: command 1 closes with 1, command 2 (and Escape or
// the window's close button) with 2; subclasses close with their own results.
class Dialog3D : public QDialog, public ControlHost {
  Q_OBJECT

 public:
  Dialog3D(QWidget* parent, const QString& resourceName, const QString& caption,
           const QSize& dialogUnits);

  const QString& resourceName() const { return resourceName_; }

  void command(int id, int detail = 0) override;
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resourceName_;
};

// The same look for a modeless dialog window living beside the main window. Both have
// the fixed size of their resource; the modeless one can be minimised.
class DialogWindow3D : public QWidget, public ControlHost {
  Q_OBJECT

 public:
  DialogWindow3D(QWidget* parent, const QString& resourceName, const QString& caption,
                 const QSize& dialogUnits);

  const QString& resourceName() const { return resourceName_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString resourceName_;
};

}  // namespace kinvela
