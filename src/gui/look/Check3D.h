#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "gui/look/DialogLook.h"

namespace kinvela {

// A check box with three states, drawn from the look's bitmap: 0 unchecked, 1 checked,
// 2 grey (not applicable). A click or the space bar toggles between 0 and 1 and leaves 2
// alone; the parent is not told, dialogs read the state when they need it.
class Check3D : public QWidget {
  Q_OBJECT

 public:
  explicit Check3D(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  void setCheck(int state);
  void check() { setCheck(1); }
  int getCheck() const { return state_; }
  void toggle();
  void uncheck() { setCheck(0); }
  // The state as one 16-bit word.
  void transfer(std::int16_t& word, Transfer direction);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString text_;
  int state_ = 0;
  int shortcut_ = 0;
};

}  // namespace kinvela
