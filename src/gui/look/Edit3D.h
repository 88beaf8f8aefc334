#pragma once

#include <QLineEdit>

namespace kinvela {

// An edit control with a text limit in the 3-D style: grey, in the sunken edge (or the
// frame its negative id chooses). It looks the same with and without the focus: Qt
// draws the text, the caret and the selection on the grey, the look draws the frame.
class Edit3D : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit3D(int maxLength, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kinvela
