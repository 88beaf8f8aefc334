#pragma once

#include <QAbstractButton>

namespace kinvela {

// A tab of a card-index window: light grey with a bevelled outline whose top corners are
// cut, its caption centred, in red while it is the marked (front) tab.
class FileCardTab : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kCorner = 5;

  explicit FileCardTab(const QString& caption, QWidget* parent = nullptr);

  bool isMarked() const { return marked_; }
  void setMarked(bool marked);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool marked_ = false;
};

}  // namespace kinvela
