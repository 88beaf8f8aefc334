#pragma once

#include <functional>
#include <string>

#include "core/draw/LogFont.h"
#include "core/draw/Printout.h"

class QPrinter;

namespace kinvela {

class TreeLayout;

// The pages of a laid-out print window's tree for the printer: all of them, or the range
// chosen in the print dialog. pageStarts is told each page's number before it is drawn.
class TreePrintout : public Printout {
 public:
  TreePrintout(std::string title, TreeLayout& layout, LogFont treeFont, const QPrinter& printer,
               std::function<void(int page)> pageStarts);

  void beginPrinting(Surface& surface) override;
  void printPage(int page, Surface& surface) override;
  bool hasNextPage(int page) override;

  // The first and last page that this print runs, as the print dialog left them.
  int firstPage() const { return first_; }
  int lastPage() const { return last_; }

 private:
  TreeLayout& layout_;
  LogFont treeFont_;
  const QPrinter& printer_;
  std::function<void(int)> pageStarts_;
  int first_ = 1;
  int last_ = 1;
};

}  // namespace kinvela
