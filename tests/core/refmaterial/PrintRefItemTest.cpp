/*
 * Checks how a person's reference item is printed, from its object file on disk to the drawing on
 * the page. The fixture builds a person with two items; a test stores an object for one of them
 * and prints it on a recording surface. The recorded operations show which picture or icon was
 * drawn and where, and an error must leave the surface empty. Finding the item marked for print is
 * a separate step, so printRefItem also prints items without the mark.
 */
#include "core/refmaterial/PrintRefItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../database/TempFolder.h"
#include "core/draw/RecordingSurface.h"
#include "core/refmaterial/ObjectDrawing.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;

// Nothing is opened under this path; it just gives the name of the subfolder, SMITH, that holds
// the object files.
constexpr const char* kDatabase = "/data/SMITH.GEN";

// Person 12 with a plain item and one marked for print, their object files in
// <folder>/SMITH/.
class PrintRefItem : public ::testing::Test {
 protected:
  PrintRefItem() {
    person.refItems() = {{1, "Letter", makeObjectName(12, 1)},
                         {1, "*Portrait", makeObjectName(12, 2)}};
    // The folder has to exist before a test stores an object or opens a file in it for writing.
    fs::create_directories(folder.path() / "SMITH");
  }
  // Uses the same path function, folder and database name as the tests' printing does, so the
  // object is found again.
  void store(const RefItem& item, const RefObject& object) {
    ASSERT_FALSE(writeObjectFile(objectFilePath(item, folder.path(), kDatabase), object));
  }
  std::optional<ObjectFileError> print(const RefItem& item, const Rect& rect) {
    return printRefItem(item, printer, rect, folder.path(), kDatabase);
  }

  test::TempFolder folder;
  Person person{12};
  RecordingSurface printer;
  const RefObject portrait{RefObject::Kind::embedded,
                           RefObject::Presentation::picture,
                           {300, 400},
                           "portrait.jpg",
                           "image/jpeg",
                           {0xFF, 0xD8, 0xFF}};
};

TEST_F(PrintRefItem, TheMarkedItemIsDrawnKeepingItsProportionsFromTheTopLeft) {
  const RefItem* marked = firstMarkedForPrint(person);
  ASSERT_NE(marked, nullptr);
  EXPECT_EQ(marked->description, "*Portrait");
  store(*marked, portrait);

  // A portrait picture in a landscape area: as high as the area, three quarters as wide.
  EXPECT_FALSE(print(*marked, {100, 200, 1100, 800}));
  const auto pictures = printer.opsOf(DrawOp::Kind::picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The height decides: 600 of 800 - 200, and the width follows as 600 * 300 / 400 = 450. The
  // picture starts at the area's top left corner, so its right edge is 100 + 450 = 550, and the
  // rest of the area stays free.
  EXPECT_EQ(pictures[0].rect, (Rect{100, 200, 550, 800}));
  EXPECT_EQ(pictures[0].text, std::string("\xFF\xD8\xFF"));
}

TEST(FirstMarkedForPrint, OnlyADescriptionBeginningWithAnAsteriskMarks) {
  Person person(3);
  // An empty description must be passed over without looking at a first character, and an asterisk
  // at its end does not count.
  person.refItems() = {{1, "", "KNP00003.001"}, {1, "Photo *", "KNP00003.002"}};
  EXPECT_EQ(firstMarkedForPrint(person), nullptr);
  person.refItems().push_back({1, "*First", "KNP00003.003"});
  person.refItems().push_back({1, "*Second", "KNP00003.004"});
  // With two marked items, the earlier one in the list is taken.
  EXPECT_EQ(firstMarkedForPrint(person)->description, "*First");
}

TEST_F(PrintRefItem, ALinkedPictureIsPrintedFromTheFileAsItIsNow) {
  const fs::path linked = folder.path() / "wide.png";
  std::FILE* out = std::fopen(linked.c_str(), "wb");
  std::fputs("PNG!", out);
  std::fclose(out);
  // For a link the file name is the whole path and the content stays empty. The bytes come from
  // that file when the item is printed.
  store(person.refItems()[0], {RefObject::Kind::link,
                               RefObject::Presentation::picture,
                               {200, 100},
                               linked.string(),
                               "image/png",
                               {}});
  EXPECT_FALSE(print(person.refItems()[0], {0, 0, 300, 300}));
  ASSERT_EQ(printer.opsOf(DrawOp::Kind::picture).size(), 1u);
  // Here the width decides: 300 wide, and 300 * 100 / 200 = 150 high.
  EXPECT_EQ(printer.opsOf(DrawOp::Kind::picture)[0].rect, (Rect{0, 0, 300, 150}));
  EXPECT_EQ(printer.opsOf(DrawOp::Kind::picture)[0].text, "PNG!");

  // The object file is still there and readable. It is the missing target of the link that gives
  // message 73.
  fs::remove(linked);
  // Forgets the first, successful drawing, so the check below tells about the second attempt
  // alone.
  printer.clearOps();
  EXPECT_EQ(print(person.refItems()[0], {0, 0, 300, 300})->message(), 73);
  EXPECT_TRUE(printer.ops().empty());
}

TEST_F(PrintRefItem, ADocumentPrintsItsTypesIconAboveItsName) {
  store(person.refItems()[0], {RefObject::Kind::embedded,
                               RefObject::Presentation::icon,
                               kIconPresentationSize,
                               "letter.txt",
                               "text/plain",
                               {'h', 'i'}});
  // Twice the presentation's size: every part of it twice as large.
  EXPECT_FALSE(print(person.refItems()[0], {10, 20, 330, 400}));
  const auto icons = printer.opsOf(DrawOp::Kind::fileIcon);
  // The width of 320 sets the scale, which makes the presentation 180 high, so the name ends at 20
  // + 180 = 200 although the area reaches down to 400. The icon is 96 wide and centred: 10 + (320
  // - 96) / 2 = 122.
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].text, "text/plain");
  EXPECT_EQ(icons[0].rect, (Rect{122, 20, 218, 116}));
  const auto texts = printer.opsOf(DrawOp::Kind::textInRect);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "letter.txt");
  EXPECT_EQ(texts[0].rect, (Rect{10, 132, 330, 200}));
}

TEST_F(PrintRefItem, AMissingOrDamagedObjectFileDrawsNothingAndSaysWhy) {
  // No object was stored for this item, so its file cannot be read. The second part writes a file
  // with a foreign signature, which can be read but has the wrong format.
  EXPECT_EQ(print(person.refItems()[1], {0, 0, 100, 100})->message(), 73);
  std::FILE* out =
      std::fopen(objectFilePath(person.refItems()[1], folder.path(), kDatabase).c_str(), "wb");
  std::fputs("OLE1....", out);
  std::fclose(out);
  EXPECT_EQ(print(person.refItems()[1], {0, 0, 100, 100})->message(), 74);
  EXPECT_TRUE(printer.ops().empty());
}

}  // namespace
}  // namespace kinvela
