#pragma once

#include <cstdint>

#include "core/draw/LogFont.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

// What differs between the layout runs of the screen, the poster and the book form.
struct LayoutRun {
  LogFont boxFont;
  LogFont numberFont;           // of the numbers between the columns
  std::int32_t measureTop = 0;  // every column's free y before measuring
  std::int32_t placeTop = 0;    // and before placing
  bool onPages = false;         // placing keeps boxes within the book form's pages
};

// Measures and places the boxes of a built tree on the layout's dc, then measures the
// digits of the number font; sets totalHeight. The columns' x are the caller's, as they
// start where its run says.
void measureAndPlace(TreeLayout& layout, const LayoutRun& run);

}  // namespace kinvela
