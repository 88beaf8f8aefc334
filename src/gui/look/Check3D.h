#pragma once

#include <QString>

#include "gui/look/ThreeStateButton.h"

namespace kinvela {

// A check box with three states: 0 unchecked, 1 checked, 2 grey (not applicable). A
// click, the space bar or its accelerator toggles between 0 and 1 and leaves 2 alone.
// The parent dialog is not told; dialogs read the state when they need it, or listen to
// toggled.
class Check3D : public ThreeStateButton {
  Q_OBJECT

 public:
  explicit Check3D(const QString& text, QWidget* parent = nullptr);

  void setCheck(int state) override { storeState(state); }
  void toggle();

 protected:
  void nextCheckState() override { toggle(); }
};

}  // namespace kinvela
