/*
 * Prints person sheets, worksheets and family groups from a small database built in each test, and
 * checks the recorded drawing by its texts, rectangles, lines and pictures. The three fixtures set
 * the job's kind in their constructors; a test then adds persons and families, prepares the print
 * set and calls print(), which gives the recorded pages. Persons are numbered from 1 in the order
 * they are added, and addFamily and printPersons refer to them by those numbers. Positions are in
 * tenths of a millimetre, so many expected values are worked out from the name box and the line
 * height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/printouts/LayoutParts.h"
#include "core/printouts/PrintSetup.h"
#include "core/refmaterial/ObjectFile.h"
#include "core/text/StringTable.h"

namespace kinvela {
namespace {

using test::PrintedPage;

// Turns millimetres from the page edge into a position that counts from 1: at(15) is 151 and
// at(10) is 101. With these the name box is {151, 101, 851, 245}, 700 wide and 144 high.
constexpr int at(double mm) { return 1 + static_cast<int>(mm * 10); }
constexpr int chars(int n) { return 10 * n; }

// The name box of the fixture's pages: 15 mm from the left and right, 10 mm from the
// top, three printer lines high.
constexpr Rect kNameBox{at(15), at(10), at(100) - 150, at(10) + 3 * 48};

class PersonSheet : public test::ReportFixture {
 protected:
  PersonSheet() { job.kind = ReportKind::personSheets; }

  // Gives person an item marked for print whose object is a portrait picture.
  void givePortrait(Person& person, const std::string& description) {
    // The counter goes into the object's name, so several items of one person get different files.
    // The mark for print is the asterisk at the start of the description, which the caller has to
    // pass.
    const std::int16_t counter = person.increaseRefCounter();
    person.refItems().push_back({1, description, makeObjectName(person.number(), counter)});
    const RefObject portrait{RefObject::Kind::embedded, RefObject::Presentation::picture,
                             {300, 600}, "portrait.png", "image/png", {0x89, 'P', 'N', 'G'}};
    const RefItem& item = person.refItems().back();
    // The path depends on database.fileName, so a test must set that name before it calls this
    // helper. Otherwise the object would be stored under another path than the one the printout
    // looks in.
    const auto file = objectFilePath(item, folder.path(), database.fileName);
    std::filesystem::create_directories(file.parent_path());
    // No value returned means the file was written. A failure here ends just this helper, not the
    // test that called it.
    ASSERT_FALSE(writeObjectFile(file, portrait));
  }
};

TEST_F(PersonSheet, ASheetOverTwoPagesShowsItsBoxAgainAndContinuesRightUnderIt) {
  Person& hans = addPerson("Hans");
  std::string notes;
  // Six note lines are more than the fixture's normal page height holds under the box, which
  // forces the page break this test is about.
  for (int i = 1; i <= 6; ++i) notes += "note " + std::to_string(i) + "\r\n";
  hans.setTextSlot(Person::kNotesSlot, notes);
  addPerson("Karen");
  printPersons({1, 2});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 3u);  // Hans over two pages, Karen on the third
  for (const PrintedPage& page : pages) {
    const auto boxes = page.opsOf(DrawOp::Kind::rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rect, kNameBox);
  }
  EXPECT_TRUE(pages[1].has("Hans"));
  EXPECT_EQ(pages[1].get("Hans").fontHeight, -80);  // the box's big font
  // The line under the box stays empty; the notes go on right below it.
  const auto texts = pages[1].texts;
  // The name in the box is the page's first text, so texts[1] is the first one below it. With a
  // line of 48 units it must start at 245 + 48 = 293.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1].rect.top, kNameBox.bottom + kLine);
  EXPECT_NE(texts[1].text.find("note"), std::string::npos);
  // The break falls between notes 2 and 3. The box is drawn again on the second page, but the
  // notes already printed are not.
  EXPECT_TRUE(pages[0].has("note 2") && pages[1].has("note 3") && !pages[1].has("note 2"));
  EXPECT_TRUE(pages[2].has("Karen") && !pages[2].has("note 6"));
}

TEST_F(PersonSheet, OnlyTheFirstMarkedItemIsPrintedAndTheTextGoesOnBelowItsFrame) {
  // 297 mm, the height of an A4 sheet, leaves room for the picture and the lines below it on one
  // page.
  setPageHeight(2970);
  database.fileName = "/data/SMITH.GEN";
  job.setChoice(DataChoice::picture, true);
  Person& hans = addPerson("Hans");
  // This item comes first but has no asterisk, and no object file is stored for it. Choosing it by
  // mistake would therefore leave the page without a picture.
  hans.refItems().push_back({1, "Letter", makeObjectName(1, hans.increaseRefCounter())});
  givePortrait(hans, "*First");
  givePortrait(hans, "*Second");
  printPersons({1});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  const auto pictures = pages[0].opsOf(DrawOp::Kind::picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The area: half the box's width, centred, 5 mm under the line below the box, 80 mm
  // high; a portrait of 1:2 fills its width and is shrunk to 350 x 700 from its corner.
  const int width = (kNameBox.right - kNameBox.left) / 2;
  // Worked out: the width is 700 / 2 = 350 and the left edge 151 + 350 / 2 = 326. With a line of
  // 48 units the top is 245 + 48 + 50 = 343, so the picture is {326, 343, 676, 1043}.
  const int left = kNameBox.left + (kNameBox.right - kNameBox.left - width) / 2;
  const int top = kNameBox.bottom + kLine + 50;
  EXPECT_EQ(pictures[0].rect, (Rect{left, top, left + width, top + 700}));
  const auto frames = pages[0].opsOf(DrawOp::Kind::rectangle);
  // The first rectangle is the name box and the second the picture's frame, in the order they are
  // drawn.
  ASSERT_EQ(frames.size(), 2u);
  // The frame lies 20 units outside the picture as it was drawn, not around the whole 800-unit
  // area: its bottom is 700 + 20 below top.
  EXPECT_EQ(frames[1].rect, (Rect{left - 20, top - 20, left + width + 20, top + 720}));
  EXPECT_GE(pages[0].get("Sex :").rect.top, frames[1].rect.bottom);
}

TEST_F(PersonSheet, APictureTallerThanThePageIsShrunkSoTheSheetStillEnds) {
  database.fileName = "/data/SMITH.GEN";
  job.setChoice(DataChoice::picture, true);
  Person& hans = addPerson("Hans");
  givePortrait(hans, "*Portrait");
  printPersons({1});
  const auto pages = print();
  // At least two pages show that the sheet did break. The upper bound catches a layout that keeps
  // opening new pages because the picture never fits.
  ASSERT_GE(pages.size(), 2u);
  ASSERT_LE(pages.size(), 4u);
  const auto frames = pages[0].opsOf(DrawOp::Kind::rectangle);
  ASSERT_EQ(frames.size(), 2u);
  // The frame is the outermost part of the picture, so its bottom edge shows that picture and
  // frame both stay on the page.
  EXPECT_LE(frames[1].rect.bottom, kPageHeight);
  EXPECT_TRUE(pages.back().has("Age :") || pages[0].has("Age :"));
  // Later pages of the sheet pass over the lines beside the picture without it.
  EXPECT_EQ(pages[1].opsOf(DrawOp::Kind::picture).size(), 0u);
}

TEST_F(PersonSheet, ParentsMarriagesAndChildrenFollowInTheirOrder) {
  setPageHeight(2970);
  for (const char* name : {"Father", "Mother", "Hans", "Karen", "Child A", "Child B"}) {
    // The second argument is false for the two women. The names are compared as std::string
    // because comparing the char pointers would compare addresses, not letters.
    addPerson(name, std::string(name) != "Mother" && std::string(name) != "Karen");
  }
  // Family 1-2 makes Father and Mother the parents of person 3, Hans. Family 3-4 is his marriage
  // to Karen, with persons 5 and 6 as their children.
  addFamily(1, 2, {3});
  Family& marriage = *database.families.familyByNumber(addFamily(3, 4, {5, 6}));
  marriage.setMarriageDate("1 MAY 1870");
  marriage.setDivorceDate("2 JUN 1880");
  // Just Child A gets a birth date. Child B has none, and the expected texts hold an empty one in
  // that place before the name.
  database.persons.personByNumber(5)->event(Person::kBirth)->setDate("3 JUN 1871");
  printPersons({3});
  const PrintedPage page = print()[0];
  std::vector<std::string> order;
  for (const auto& t : page.texts) order.push_back(t.text);
  const std::vector<std::string> expected = {
      "Father :", "Father", "Mother :", "Mother", "Married :", "1 MAY 1870", "", "to :",
      "Karen", "Divorced :", "2 JUN 1880", "Children :", "3 JUN 1871", "Child A", "", "Child B"};
  const auto first = std::find(order.begin(), order.end(), "Father :");
  ASSERT_NE(first, order.end());
  // Compares everything from the parents to the end of the page in drawing order, so a missing,
  // extra or misplaced text fails, empty ones included.
  EXPECT_EQ(std::vector<std::string>(first, order.end()), expected);
  // Children stand one plain line apart, and the first shares its line with the heading.
  EXPECT_EQ(page.get("Child B").rect.top, page.get("Child A").rect.top + kLine);
  EXPECT_EQ(page.get("Children :").rect.top, page.get("Child A").rect.top);
  EXPECT_TRUE(page.get("Karen").bold);
}

class Worksheet : public test::ReportFixture {
 protected:
  Worksheet() {
    job.kind = ReportKind::worksheet;
    setPageHeight(2970);
  }

  // Worked out, labels and note lines start at 151 + 50 = 201, values at 201 + 150 = 351, and the
  // long rules end at 851 - 50 = 801.
  static constexpr int lab = at(15) + 50;
  static constexpr int valX = lab + chars(15);
  static constexpr int ruleEnd = kNameBox.right - 50;
  static constexpr int kSheetLine = 72;  // one and a half lines

  // Picks the long rules by their left end: valX gives those under values, lab those for the
  // notes. The short rule for the sex ends before ruleEnd and is left out. The result keeps the
  // drawing order, so front() and back() are the top and bottom rules as long as the sheet is
  // drawn downwards.
  std::vector<DrawOp> rulesFrom(const PrintedPage& page, int x) {
    std::vector<DrawOp> rules;
    for (const DrawOp& op : page.opsOf(DrawOp::Kind::line)) {
      if (op.points[0].x == x && op.points[1].x == ruleEnd) rules.push_back(op);
    }
    return rules;
  }
};

TEST_F(Worksheet, WithoutAddressSixRulesAndTheNotesRulesReachThePageBottom) {
  addPerson("Hans");
  printPersons({1});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  const int addressTop = page.get("Address :").rect.top;
  int addressRules = 0;
  for (const DrawOp& rule : rulesFrom(page, valX)) {
    const int y = rule.points[0].y;
    // Adds 1 for a rule inside the six sheet lines from the label on, that is less than 6 * 72 =
    // 432 units below its top.
    addressRules += y > addressTop && y < addressTop + 6 * kSheetLine;
  }
  EXPECT_EQ(addressRules, 6);
  // The next label stands 7 * 72 = 504 units down, one sheet line more than the six that hold the
  // address rules.
  EXPECT_EQ(page.get("Father :").rect.top, addressTop + 7 * kSheetLine);

  const auto notesRules = rulesFrom(page, lab);
  ASSERT_FALSE(notesRules.empty());
  const int lastY = notesRules.back().points[0].y;
  EXPECT_LE(lastY, 2970);
  EXPECT_GT(lastY + kSheetLine, 2970);  // no further line fits
}

TEST_F(Worksheet, TheNotesRulesStartUnderTheNotes) {
  addPerson("Hans").setTextSlot(Person::kNotesSlot, "first\r\nsecond");
  printPersons({1});
  const PrintedPage page = print()[0];
  const auto* second = page.find("second");
  ASSERT_TRUE(second && page.has("first"));
  EXPECT_EQ(second->rect.left, lab);
  const auto fromLab = rulesFrom(page, lab);
  ASSERT_FALSE(fromLab.empty());
  // The first notes rule underlines the last written note, one unit above the bottom of its text.
  // None is drawn under the note before it, since that one would come first in the list.
  EXPECT_EQ(fromLab.front().points[0].y, second->rect.bottom - 1);
  // Rules under values have to stop above the notes, where the lines begin at the label's edge
  // instead.
  for (const DrawOp& rule : rulesFrom(page, valX)) {
    EXPECT_LT(rule.points[0].y, page.get("Notes :").rect.top);
  }
}

TEST_F(Worksheet, BlankWorksheetsHaveNoHeadlineNoNameAndAShortRuleForTheSex) {
  job.kind = ReportKind::blankWorksheets;
  // Blank worksheets show no persons, so the print set is collected directly instead of through
  // printPersons. The kind must be changed first, because the set depends on it.
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  const auto pages = print();
  ASSERT_EQ(pages.size(), 10u);
  const PrintedPage& page = pages[3];
  // Index 3 is the fourth page, so this text would stand there if a headline were printed.
  EXPECT_FALSE(page.has("Page 4"));
  EXPECT_TRUE(page.has(""));  // the box's empty name
  EXPECT_FALSE(page.has(" "));
  const int sexBottom = page.get("Sex :").rect.bottom;
  bool shortRule = false;
  for (const DrawOp& op : page.opsOf(DrawOp::Kind::line)) {
    // Both ends must match: the rule runs 40 units, from 351 to 391, one unit above the bottom of
    // the label's line.
    shortRule |= op.points[0] == Point{valX, sexBottom - 1} && op.points[1] == Point{valX + 40, sexBottom - 1};
  }
  EXPECT_TRUE(shortRule);
  EXPECT_EQ(page.get("Sex :").rect.top, kNameBox.bottom + kSheetLine);
  EXPECT_EQ(fileText(), "<no text form>");
}

class FamilyGroup : public test::ReportFixture {
 protected:
  // The sex is chosen so that persons have a detail line, whose plain type can be compared with
  // the bold names.
  FamilyGroup() {
    job.kind = ReportKind::familyGroup;
    job.setChoice(DataChoice::sex, true);
    setPageHeight(2970);
  }
};

TEST_F(FamilyGroup, ASpouseWithoutChildrenGetsNoChildrenHeadingAndAChildNoParents) {
  for (const char* name : {"Father", "Mother", "Hans", "Karen", "Child", "Maren"}) addPerson(name);
  for (int n : {2, 4, 6}) database.persons.personByNumber(n)->setMale(false);
  addFamily(1, 2, {3});
  addFamily(3, 4, {5});
  // The second marriage has no children. It must still give a spouse heading, but no heading for
  // children.
  addFamily(3, 6, {});
  printPersons({3});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  const PrintedPage& page = pages[0];
  int spouseHeadings = 0, childrenHeadings = 0, fatherLines = 0;
  for (const auto& t : page.texts) {
    spouseHeadings += t.text == "Spouse";
    childrenHeadings += t.text == "Children";
    fatherLines += t.text == "Father :";
  }
  EXPECT_EQ(spouseHeadings, 2);
  EXPECT_EQ(childrenHeadings, 1);
  EXPECT_EQ(fatherLines, 1);  // Hans's; the child, whose parents they are, gets none
  // Together these two show that the child stands under its own mother, after Karen and before the
  // next spouse, Maren.
  EXPECT_LT(page.get("Children").rect.top, page.get("Maren").rect.top);
  EXPECT_GT(page.get("Child").rect.top, page.get("Karen").rect.top);
  EXPECT_TRUE(page.get("Child").bold);
  EXPECT_FALSE(page.get("Sex :").bold);
}

TEST_F(FamilyGroup, AGroupContinuedOnANewPageStartsUnderTheHeadlineWithoutItsBox) {
  // Replaces the fixture's height with 60 mm, too little for a group of twelve children.
  setPageHeight(600);
  job.setHeadline(true);
  addPerson("Hans");
  for (int i = 0; i < 12; ++i) addPerson("Child " + std::to_string(i + 1));
  // The 0 stands for no spouse, so the children hang on Hans alone.
  addFamily(1, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  printPersons({1});
  const auto pages = print();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0].opsOf(DrawOp::Kind::rectangle).size(), 1u);
  // Unlike a person sheet, a continued family group does not draw its name box again.
  EXPECT_TRUE(pages[1].opsOf(DrawOp::Kind::rectangle).empty());
  const auto& texts = pages[1].texts;
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[3].rect.top, 2 * kLine);  // after date, page number and title
  EXPECT_TRUE(pages.back().has("Child 12"));
}

// A person's age shows in its own group, as a spouse and as a child: each time its own.
TEST_F(FamilyGroup, EveryPersonShowsItsOwnAgeInEveryGroup) {
  job.setChoice(DataChoice::age, true);
  const struct {
    const char* name;
    const char* born;
    const char* died;
  } persons[] = {{"Father", "1900", "1960"}, {"Mother", "1905", ""}, {"Child", "1930", "1931"}};
  for (const auto& p : persons) {
    Person& person = addPerson(p.name);
    person.event(Person::kBirth)->setDate(p.born);
    // The mother's empty date of death leaves her age counting up to the fixture's current day.
    // From 1905 her 91 years lead to 1996, while the father's end with his death: 1960 - 1900 =
    // 60.
    person.event(Person::kDeath)->setDate(p.died);
  }
  database.persons.personByNumber(2)->setMale(false);
  addFamily(1, 2, {3});
  printPersons({1, 2, 3});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 3u);
  // Ages come in the order person, spouse, child. The child's own group holds just its own, so its
  // parents' ages are not shown there.
  const std::vector<std::vector<std::string>> expected = {
      {"60", "91", "1"}, {"91", "60", "1"}, {"1"}};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    std::vector<std::string> ages;
    const auto& texts = pages[i].texts;
    // The age is the text drawn right after its label. Writing t + 1 < size keeps that read inside
    // the list and also holds for an empty page, where size - 1 would wrap around.
    for (std::size_t t = 0; t + 1 < texts.size(); ++t) {
      if (texts[t].text == text(kAgeLabel)) ages.push_back(texts[t + 1].text);
    }
    EXPECT_EQ(ages, expected[i]) << "group " << i + 1;
  }
}

}  // namespace
}  // namespace kinvela
