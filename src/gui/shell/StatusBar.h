#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/draw/Surface.h"

namespace kinvela {

// The strip along the bottom of a tree, printout or tree-print window: text cells from
// left to right on light grey. It keeps itself at the bottom of its owner and as wide.
class StatusBar : public QWidget {
  Q_OBJECT

 public:
  struct Cell {
    std::string text;  // Windows-1252
    int left = 0;
    int right = 0;
  };

  // Texts are measured on measuring (with the stock variable-pitch font selected), or on
  // the screen when it is nullptr.
  explicit StatusBar(QWidget* owner, Surface* measuring = nullptr);
  ~StatusBar() override;

  // The strip's height: that of "G" in the stock font, plus 8.
  int barHeight() const { return height_; }
  int nextX() const { return nextX_; }
  const std::vector<Cell>& cells() const { return cells_; }

  void clear();
  void addCell(std::string_view text);

  // The strip as wide as width, then every cell.
  void paint(Surface& surface, int width) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void followOwner();

  std::unique_ptr<Surface> screen_;
  Surface& measuring_;
  int height_;
  int nextX_ = 10;
  std::vector<Cell> cells_;
};

}  // namespace kinvela
