#pragma once

#include <QString>

#include "gui/look/ThreeStateButton.h"

namespace kinvela {

class RadioGroup3D;

// A radio button with three states; in state 2 (grey) it ignores clicks, keys and its
// group. A click, the space bar or its accelerator checks it; in a group, the group then
// unchecks the others and tells the dialog, and the arrow keys move to the group's next
// button and check it.
class Radio3D : public ThreeStateButton {
  Q_OBJECT

 public:
  explicit Radio3D(const QString& text, QWidget* parent = nullptr);

  void setGroup(RadioGroup3D* group) { group_ = group; }
  RadioGroup3D* group() const { return group_; }

  void setCheck(int state) override;
  void toggle() { setCheck(getCheck() == 1 ? 0 : 1); }
  // The group's check message: stored unless the button is grey.
  void groupCheck(int state);

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  RadioGroup3D* group_ = nullptr;
};

}  // namespace kinvela
