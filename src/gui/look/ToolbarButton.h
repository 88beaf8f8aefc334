#pragma once

#include <QAbstractButton>
#include <string>
#include <string_view>

#include "core/draw/Surface.h"

namespace kinvela {

// A picture button of the main window's toolbar. Its bitmap holds the released face in
// its upper half and the pushed face in its lower half.
class ToolbarButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60;
  static constexpr int kHeight = 28;

  ToolbarButton(std::string bitmapName, QWidget* parent = nullptr);

  const std::string& bitmapName() const { return bitmapName_; }
  QSize sizeHint() const override { return {kWidth, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string bitmapName_;
};

// The face of the button (pushed or released) stretched over (0, 0) .. item's right and
// bottom.
void drawToolbarButton(Surface& surface, std::string_view bitmapName, bool pushed,
                       const Rect& item);

}  // namespace kinvela
