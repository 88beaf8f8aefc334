#pragma once

#include <QString>
#include <QWidget>

#include "gui/look/ControlHost.h"

namespace kinvela {

// A page of a window: a modeless child dialog in the 3-D look on light grey, its
// controls known by id. When it is shown, the focus goes to its second control (its
// only one on a page of one).
class GreyDialog : public QWidget, public ControlHost {
  Q_OBJECT

 public:
  GreyDialog(QWidget* parent, const QString& resourceName);

  const QString& resourceName() const { return resourceName_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QString resourceName_;
};

}  // namespace kinvela
