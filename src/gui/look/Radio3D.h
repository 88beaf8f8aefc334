#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "gui/look/DialogLook.h"

namespace kinvela {

class RadioGroup3D;

// A radio button with three states drawn from the look's bitmap; in state 2 (grey) it
// ignores clicks and its group. A click checks it; in a group, the group then unchecks
// the others and tells the dialog.
class Radio3D : public QWidget {
  Q_OBJECT

 public:
  explicit Radio3D(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  void setGroup(RadioGroup3D* group) { group_ = group; }
  RadioGroup3D* group() const { return group_; }

  void setCheck(int state);
  void check() { setCheck(1); }
  int getCheck() const { return state_; }
  void toggle() { setCheck(state_ == 1 ? 0 : 1); }
  void uncheck() { setCheck(0); }
  void transfer(std::int16_t& word, Transfer direction);
  // The group's check message: stored unless the button is grey.
  void groupCheck(int state);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void click();

  QString text_;
  RadioGroup3D* group_ = nullptr;
  int state_ = 0;
  QRect boxRect_{0, 0, 14, 0};  // the box part, repainted alone when the state changes
  int shortcut_ = 0;
};

}  // namespace kinvela
