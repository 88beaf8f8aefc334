#pragma once

#include <QLineEdit>
#include <cstdint>

namespace kinvela {

// An edit control with a text limit in the 3-D style: grey, in the sunken edge (or the
// frame its negative id chooses), its text vertically centred. The dialogs use it for
// values they show; while it has the focus and can be typed in, it looks as Qt draws it.
class Edit3D : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit3D(int maxLength, QWidget* parent = nullptr);

  // The edit style bits: alignment in the low two, kEditMultiLine.
  void setStyleBits(std::uint32_t style);
  std::uint32_t styleBits() const { return style_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::uint32_t style_ = 0;
};

}  // namespace kinvela
