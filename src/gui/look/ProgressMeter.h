#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "core/draw/Surface.h"

namespace kinvela {

// The "speedometer": a small window with a bar that grows from x 31 to x 371 as a long
// job goes from 0 to its total, and the percentage above it.
class ProgressMeter : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kBarLeft = 31;
  static constexpr int kBarWidth = 340;

  // Made visible at (130, 250), 405 x 90 pixels, with title as its caption.
  ProgressMeter(QWidget* parent, const QString& title);

  void setTotal(std::int32_t total);
  // Shows value of the total at once. A value outside 0..total is shown as the nearer end.
  void show(std::int32_t value);
  using QWidget::show;

  std::int32_t total() const { return total_; }
  int lastRight() const { return lastRight_; }
  int percent() const { return percent_; }
  // The outline, the bar so far and the percentage "  nnn %".
  void paint(Surface& surface) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::int32_t total_ = 0;
  double scale_ = 0.0;
  int lastRight_ = kBarLeft;
  int percent_ = 0;
};

}  // namespace kinvela
