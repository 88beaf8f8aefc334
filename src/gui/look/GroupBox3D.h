#pragma once

#include <QString>
#include <QWidget>

namespace kinvela {

// A group box: an etched frame with its text at the top left on the button face. The
// controls it groups are its dialog's children laid over it.
class GroupBox3D : public QWidget {
  Q_OBJECT

 public:
  explicit GroupBox3D(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace kinvela
