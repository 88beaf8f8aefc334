#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "gui/look/DialogLook.h"

namespace kinvela {

// A static control of a dialog: a grey label (styles 0, 1, 2: left, centred, right) or a
// frame (styles 7 and 8) whose kind its id chooses. An "&x" in the text moves the focus
// to the next control, as a label does.
class Static3D : public QWidget {
  Q_OBJECT

 public:
  Static3D(const QString& text, std::uint32_t style, QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  std::uint32_t style() const { return style_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  std::uint32_t style_;
  int shortcut_ = 0;
};

}  // namespace kinvela
