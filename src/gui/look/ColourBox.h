#pragma once

#include <QWidget>

namespace kinvela {

// A small indicator: inside its frame, grey (palette 12) when off and onColour (a palette
// index) when on.
class ColourBox : public QWidget {
  Q_OBJECT

 public:
  explicit ColourBox(int onColour = 13, QWidget* parent = nullptr);

  bool isOn() const { return on_; }
  void setOn(bool on);
  int onColour() const { return onColour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool on_ = false;
  int onColour_;
};

}  // namespace kinvela
