#pragma once

#include <string>
#include <utility>

#include "core/draw/Surface.h"

namespace kinvela {

// A document printed page by page: the printer's print loop (and a preview) calls
// beginPrinting, then printPage for pages 1, 2, ... while hasNextPage says so, then
// endPrinting, all on the same surface.
class Printout {
 public:
  explicit Printout(std::string title) : title_(std::move(title)) {}
  virtual ~Printout() = default;

  // The print job's name, Windows-1252.
  const std::string& title() const { return title_; }

  virtual void beginPrinting(Surface& /*surface*/) {}
  virtual void printPage(int page, Surface& surface) = 0;
  // Asked after page has been printed.
  virtual bool hasNextPage(int page) = 0;
  virtual void endPrinting(Surface& /*surface*/) {}

 private:
  std::string title_;
};

}  // namespace kinvela
