#pragma once

#include "core/draw/Surface.h"
#include "core/statistics/StatResult.h"

namespace kinvela {

// The life-line window's scrolling: the rows it shows and its scroll bar of 0..10000.
struct LifeLineScroll {
  static constexpr int kRange = 10000;

  int firstRow = 0;     // index of the first person shown
  int lastRow = 0;      // persons in the list - 1
  int rowsVisible = 0;  // rows of text the client area holds; two go to the year headers

  void lineUp() { moveTo(firstRow - 1); }
  void lineDown() { moveTo(firstRow + 1); }
  void pageUp() { moveTo(firstRow - (rowsVisible - 2)); }
  void pageDown() { moveTo(firstRow + (rowsVisible - 2)); }
  // The thumb dragged or dropped at a scroll-bar position.
  void thumbAt(int position);
  // The scroll-bar position of firstRow; a list of one person keeps it at 0.
  int position() const;

 private:
  void moveTo(int row);
};

// Rows, headers and bars for the client area of that size; the rows shown move up so
// that a window scrolled to the end shows the list's last person in its last row.
void drawLifeLineScreen(Surface& surface, const StatResult& result, Size client,
                        LifeLineScroll& scroll);

}  // namespace kinvela
