#pragma once

#include <string>

#include "core/printouts/ReportPrintout.h"

namespace kinvela {

// The page loop of the printouts that put several records on a page: records follow one
// another until one does not fit, which then continues on the next page.
class ListPrintout : public ReportPrintout {
 public:
  using ReportPrintout::ReportPrintout;

 protected:
  void layOutPage(int page) override;

  // Records from job().itemIndex on until the page is full or the set ends; the preview
  // stops at its page limit when stopAtLimit. false when the page filled.
  bool layOutRecords(int page, bool stopAtLimit);

  virtual void measureColumns() {}
  virtual void drawPageHeader(int /*page*/) {}
  // Lays out record index (0-based); false when a line did not fit.
  virtual bool layOutRecord(int index) = 0;

 private:
  int stalledPages_ = 0;
};

// The page loop of the printouts that give every record pages of its own.
class SheetPrintout : public ReportPrintout {
 public:
  using ReportPrintout::ReportPrintout;

 protected:
  void layOutPage(int page) override;

  virtual void measureColumns() {}
  virtual bool layOutRecord(int index) = 0;

  // The name box at the top of a sheet, drawn directly on every page that asks for it;
  // in file mode three lines: hyphens, the name, hyphens. The current line becomes the
  // box, so the next line begins under it.
  void drawNameBox(const std::string& name);
  // The box's left and right edges.
  int boxLeft() const { return xAt(15); }
  int boxRight() const { return xAt(job().printerWidthMm) - dx(15); }
  // The columns of every sheet: labels, values (a date) and places.
  void measureSheetColumns();

  int lab_ = 0, valX_ = 0, placeX_ = 0;

 private:
  int stalledPages_ = 0;
};

}  // namespace kinvela
