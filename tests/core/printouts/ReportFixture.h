#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../database/TempFolder.h"
#include "core/database/Database.h"
#include "core/draw/RecordingSurface.h"
#include "core/printouts/PrintJob.h"
#include "core/printouts/ReportPrintout.h"
#include "core/shell/Profile.h"

namespace kinvela::test {

// A text a page routine drew: where, and whether bold.
struct PrintedText {
  std::string text;
  Rect rect;
  bool bold = false;
  int fontHeight = 0;
};

// One page of a run as the recording surface saw it.
struct PrintedPage {
  explicit PrintedPage(std::vector<DrawOp> recorded);

  std::vector<DrawOp> ops;
  std::vector<PrintedText> texts;

  // The first drawn text equal to text; nullptr when there is none.
  const PrintedText* find(std::string_view text) const;
  bool has(std::string_view text) const { return find(text) != nullptr; }
  // The first drawn text equal to text; a failure and an empty text when there is none.
  PrintedText get(std::string_view text) const;
  std::vector<DrawOp> opsOf(DrawOp::Kind kind) const;
};

// A printer of 100 x 60 mm at 10 pixels per mm measured with fixed metrics: characters 10
// pixels wide, a 40-pixel font, so 48-pixel lines (12 to the page without headline) and
// millimetres easy to follow. A small database is built in each test.
class ReportFixture : public ::testing::Test {
 protected:
  static constexpr int kLine = 48;
  static constexpr int kPageHeight = 600;

  ReportFixture();

  // A new person with name and sex.
  Person& addPerson(std::string_view name, bool male = true);
  // A family of husband and wife (0 none) with the children in order; its number.
  std::int16_t addFamily(std::int16_t husband, std::int16_t wife,
                         std::initializer_list<std::int16_t> children);

  // Sets job.set to items of these persons, in this order.
  void printPersons(std::initializer_list<std::int16_t> numbers);
  // Runs job's printout in print mode (no page limit) and gives its pages.
  std::vector<PrintedPage> print();
  // What "Write to file" writes (Windows-1252).
  std::string fileText();
  // Sets the printable height in pixels; the surface's clip follows.
  void setPageHeight(int pixels);

  TempFolder folder;
  Database database;
  Profile profile;
  Today today{1996, 3, 5};
  RecordingSurface surface{DeviceCaps{1000, kPageHeight, 100, 60, 254, 254}, 10};
  PrintJob job;
  ReportContext context{database, profile, today, folder.path()};
};

}  // namespace kinvela::test
