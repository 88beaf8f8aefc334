#pragma once

namespace kinvela {

// The hour-glass while the object lives: from its construction to the end of its scope,
// however the scope is left. Guards nest: the cursor of the outer one comes back.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The arrow while the object lives, over any hour-glass: a question asked in the middle
// of file work shows the arrow, and the hour-glass comes back after the answer.
class ArrowCursor {
 public:
  ArrowCursor();
  ~ArrowCursor();
  ArrowCursor(const ArrowCursor&) = delete;
  ArrowCursor& operator=(const ArrowCursor&) = delete;
};

}  // namespace kinvela
