#pragma once

#include <QAbstractButton>
#include <array>
#include <cstdint>

#include "gui/look/DialogLook.h"

namespace kinvela {

// What the look's check box and radio button share: a real Qt button (Tab focus, the
// space bar, its "&x" accelerator, toggled and clicked, accessibility) with a third
// state. 0 is unchecked, 1 checked ("checked" in Qt's sense), 2 grey: not applicable.
// A grey button is not checkable: clicks, the space bar and its accelerator do nothing
// and send nothing; only setCheck takes it out of the grey. It is drawn as a 13 x 13 cell
// of "custcbit1" beside its text, with a dotted rectangle around the text while it has
// the focus.
class ThreeStateButton : public QAbstractButton {
  Q_OBJECT

 public:
  int getCheck() const { return state_; }
  virtual void setCheck(int state) = 0;
  void check() { setCheck(1); }
  void uncheck() { setCheck(0); }
  // The state as one 16-bit word.
  void transfer(std::int16_t& word, Transfer direction);

 protected:
  struct Picture {
    std::array<int, 3> cellLefts;  // x of the cell in the bitmap, by state
    int maxText;                   // characters of the text that are drawn
  };
  ThreeStateButton(const QString& text, const Picture& picture, QWidget* parent);

  // Keeps state (limited to 0..2) and Qt's checked and checkable in step with it.
  void storeState(int state);

  bool hitButton(const QPoint& pos) const override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Picture picture_;
  int state_ = 0;
};

}  // namespace kinvela
