/*
 * Prints small hand-made databases through the report code and checks where the texts land on the
 * page and what the same report writes to a file. The fixture class or the test sets job.kind,
 * adds records, fills the print set through printPersons, collectPrintSet or job.set.entries, and
 * then calls print() or fileText(), which follow the shared job as it stands at that moment.
 * Record numbers count up from 1 in the order of adding, so moving an addPerson call changes the
 * numbers a test expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportFixture.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportRun.h"

namespace kinvela {
namespace {

using test::PrintedPage;

// Columns of the fixture's printer: x at 1 + 10 per mm; characters 10 wide.
constexpr int at(double mm) { return 1 + static_cast<int>(mm * 10); }
constexpr int chars(int n) { return 10 * n; }

class PersonListLayout : public test::ReportFixture {
 protected:
  PersonListLayout() { job.kind = ReportKind::personList; }

  // The columns work out to 151, 181, 291, 441 and 591. Names stand at c0, continued source lines
  // at c1, the spouse or the source at c2, a place or the divorce label at c3 and the divorce date
  // at c4. Each builds on the one before, so a change to one moves all that follow.
  static constexpr int c0 = at(15);
  static constexpr int c1 = c0 + 30;
  static constexpr int c2 = c1 + chars(11);
  static constexpr int c3 = c2 + chars(15);
  static constexpr int c4 = c3 + chars(15);
};

TEST_F(PersonListLayout, APersonWithoutChosenDataGivesAnEmptyLineAndTheNameOnly) {
  addPerson("Hans Jensen").event(Person::kBirth)->setDate("12 MAR 1850");
  printPersons({1});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].texts.size(), 1u);
  const auto& name = pages[0].texts[0];
  EXPECT_EQ(name.text, "Hans Jensen");
  EXPECT_TRUE(name.bold);
  EXPECT_EQ(name.rect.left, c0);
  EXPECT_EQ(name.rect.top, kLine);  // under the empty line
  // A line break goes before each line, not after it: the first one opens the empty line, the
  // second the line of the name, and nothing follows the last line.
  EXPECT_EQ(fileText(), "\r\n\r\n\tHans Jensen");

  job.setChoice(DataChoice::idNumber, true);
  EXPECT_EQ(fileText(), "\r\n\r\n\tHans Jensen (1)");
}

TEST_F(PersonListLayout, FileModeWritesATabBeforeEachItemAndEndsEachLine) {
  Person& hans = addPerson("Hans Jensen");
  hans.event(Person::kBirth)->setDate("12 MAR 1850");
  hans.event(Person::kBirth)->setPlace("Ribe");
  addPerson("Karen");
  printPersons({1, 2});
  // Birth is chosen first, yet the sex comes out first: the report's own order counts, not that of
  // the calls. Karen has no birth data, so her line for it drops out although it is chosen.
  job.setChoice(DataChoice::birth, true);
  job.setChoice(DataChoice::sex, true);
  job.setHeadline(true);  // never written to a file
  EXPECT_EQ(fileText(),
            "\r\n\r\n\tHans Jensen\r\n\tSex :\tMale\r\n\tBorn :\t12 MAR 1850\tRibe"
            "\r\n\r\n\tKaren\r\n\tSex :\tMale");
}

TEST_F(PersonListLayout, ADivorcedMarriageShowsTheDivorceInsteadOfThePlace) {
  addPerson("Hans");
  addPerson("Karen", false);
  addPerson("Maren", false);
  Family& first = *database.families.familyByNumber(addFamily(1, 2, {}));
  first.setMarriageDate("1 MAY 1870");
  first.setMarriagePlace("Ribe");
  first.setDivorceDate("2 JUN 1875");
  Family& second = *database.families.familyByNumber(addFamily(1, 3, {}));
  second.setMarriagePlace("Vejle");
  second.setMarried(false);
  printPersons({1});
  job.setChoice(DataChoice::marriage, true);
  const auto pages = print();
  const PrintedPage& page = pages[0];

  const auto* spouse = page.find("Karen");
  const auto* divorced = page.find("Divorced :");
  const auto* divorceDate = page.find("2 JUN 1875");
  ASSERT_TRUE(spouse && divorced && divorceDate && page.has("1 MAY 1870"));
  // The label and the date of the divorce take c3 and c4 on the line of the marriage date, so the
  // place, though stored, must not appear.
  EXPECT_FALSE(page.has("Ribe"));
  EXPECT_EQ(spouse->rect.left, c2);
  EXPECT_EQ(page.get("Spouse :").rect.top, spouse->rect.top);
  EXPECT_EQ(page.get("1 MAY 1870").rect.top, spouse->rect.top + kLine);
  EXPECT_EQ(divorced->rect.left, c3);
  EXPECT_TRUE(divorced->bold);
  EXPECT_EQ(divorceDate->rect.left, c4);
  EXPECT_EQ(divorced->rect.top, spouse->rect.top + kLine);

  // Not married, a place and no date: the place goes on the spouse's own line.
  const auto* notMarried = page.find("Not married :");
  ASSERT_TRUE(notMarried && page.has("Vejle"));
  EXPECT_EQ(page.get("Vejle").rect.top, notMarried->rect.top + kLine);
  EXPECT_EQ(page.get("Vejle").rect.left, c3);
}

TEST_F(PersonListLayout, ASourceWrapsAtTheLineWidthOnPaperAndOnlyAtItsLineEndsInAFile) {
  // Seventy characters without a space are 700 wide. Together with "Church book " they would need
  // 820 from c2 on, so on paper the text wraps at the space and the long word starts at c1.
  const std::string longLine(70, 'x');
  const std::string source = "Church book " + longLine + "\r\nsecond line";
  addPerson("Hans").event(Person::kBirth)->setSource(source);
  printPersons({1});
  job.setChoice(DataChoice::sources, true);
  // No width applies in a file: only the line end inside the source breaks it, and the second line
  // starts with one tab and no label.
  EXPECT_EQ(fileText(), "\r\n\r\n\tHans\r\n\tSource :\tChurch book " + longLine + "\r\n\tsecond line");

  const auto pages = print();
  const PrintedPage& page = pages[0];
  ASSERT_TRUE(page.has("Church book") && page.has(longLine) && page.has("second line"));
  EXPECT_EQ(page.get("Church book").rect.left, c2);
  EXPECT_EQ(page.find(longLine)->rect.left, c1);  // further lines at c1
  EXPECT_EQ(page.find(longLine)->rect.top, page.get("Church book").rect.top + kLine);
}

// A record that does not fit goes on the next page, its lines up to the break left out:
// each of its lines is printed once, wherever the page breaks.
TEST_F(PersonListLayout, ARecordBrokenOverPagesPrintsEachLineOnce) {
  Person& hans = addPerson("Hans");
  hans.event(Person::kBirth)->setDate("12 MAR 1850");
  hans.event(Person::kDeath)->setDate("1 JAN 1900");
  printPersons({1});
  job.setChoice(DataChoice::sex, true);
  job.setChoice(DataChoice::age, true);
  job.setChoice(DataChoice::death, true);
  // Lines: empty, name, sex, age, death.
  const std::vector<std::string> lines = {"Hans", "Sex :", "Age :", "Death :"};
  // With three lines to a page, the first holds the empty line, Hans and the sex, and age and
  // death take rows 0 and 1 of the second. With four, the age still fits in row 3 and only the
  // death moves, to row 0.
  for (int pageLines : {3, 4}) {
    SCOPED_TRACE(pageLines);
    setPageHeight(pageLines * kLine);
    const auto pages = print();
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      // Index 0 is the name in row 1, below the empty line, so a text at an index needs a page of
      // index + 2 lines.
      const int onFirst = static_cast<int>(line) + 2 <= pageLines;
      const PrintedPage& page = pages[onFirst ? 0 : 1];
      EXPECT_TRUE(page.has(lines[line])) << lines[line];
      EXPECT_FALSE(pages[onFirst ? 1 : 0].has(lines[line])) << lines[line];
      const int row = onFirst ? static_cast<int>(line) + 1 : static_cast<int>(line) + 1 - pageLines;
      EXPECT_EQ(page.get(lines[line]).rect.top, row * kLine) << lines[line];
    }
    const bool ageOnFirst = 4 <= pageLines;
    const PrintedPage& withAge = pages[ageOnFirst ? 0 : 1];
    // From 12 MAR 1850 to 1 JAN 1900 the fiftieth birthday is not reached, hence 49. The value
    // must change pages together with its label.
    EXPECT_EQ(withAge.get("49").rect.top, withAge.get("Age :").rect.top);
    EXPECT_FALSE(pages[ageOnFirst ? 1 : 0].has("49"));
  }
}

class MissingData : public test::ReportFixture {
 protected:
  MissingData() { job.kind = ReportKind::missingData; }
};

TEST_F(MissingData, BirthAndBurialCodesAreToldApartByTheirColumn) {
  Person& hans = addPerson("Hans");
  hans.event(Person::kBirth)->setDate("1850");
  hans.event(Person::kBurial)->setPlace("Ribe");
  printPersons({1});
  const auto pages = print();
  // The code columns start at 151 + 50 = 201 and are 40 wide, which puts column 2 at 241 and
  // column 7 at 441. Birth and burial share the codes BD and BP, so only the left edge tells which
  // of them is missing.
  const int a1 = at(15) + 50;
  std::vector<int> bd, bp;
  for (const auto& t : pages[0].texts) {
    if (t.text == "BD") bd.push_back(t.rect.left);
    if (t.text == "BP") bp.push_back(t.rect.left);
  }
  // Birth date is given: only the burial date's BD (column 7); birth place BP (column 2)
  // but not burial place.
  EXPECT_EQ(bd, (std::vector<int>{a1 + 6 * chars(4)}));
  EXPECT_EQ(bp, (std::vector<int>{a1 + chars(4)}));
}

TEST_F(MissingData, TheLegendIsOnTheFirstPageOnlyAndAFullPersonKeepsAnEmptyCodeLine) {
  // Persons 1 to 5 stay bare, while person 6 gets a value in each field and slot below, so that no
  // code is left for it. It must be printed last, because the check on the file looks at the end
  // of the text.
  for (int i = 0; i < 6; ++i) addPerson("P" + std::to_string(i + 1));
  Person& full = *database.persons.personByNumber(6);
  for (int field : {31, 32, 33, 34}) full.setField(field, "1850");
  for (int field : {41, 42, 43, 44}) full.setField(field, "Ribe");
  for (int slot : {2, 4, 5, 6, 7, 8, 9, 10}) full.setTextSlot(slot, "x");
  printPersons({1, 2, 3, 4, 5, 6});
  const auto pages = print();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_TRUE(pages[0].has("BD = Birth Date") && pages[0].has("C3 = My choice 3"));
  EXPECT_EQ(pages[0].get("BD = Birth Date").rect.left, at(15) + 50 + 2 * chars(4));
  EXPECT_EQ(pages[0].get("AD = Address").rect.left, at(15) + 50 + 10 * chars(4));
  for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_FALSE(pages[p].has("BD = Birth Date"));

  const std::string file = fileText();
  EXPECT_NE(file.find("\tBD = Birth Date\tAD = Address"), std::string::npos);
  // The last line break opens the code line of P6, which has nothing to show but is still written.
  EXPECT_TRUE(file.ends_with("\r\n\r\n\tP6\r\n")) << file;
}

class PersonIndex : public test::ReportFixture {
 protected:
  PersonIndex() { job.kind = ReportKind::personIndex; }
};

TEST_F(PersonIndex, APersonsFirstLineStaysWithItsFirstChildrenLine) {
  // Header line, then room for ten lines: nine persons without children leave one.
  setPageHeight(11 * kLine);
  for (int i = 1; i <= 9; ++i) addPerson("Single " + std::to_string(i));
  addPerson("Father");
  addPerson("Mother", false);
  addPerson("Child");
  addFamily(10, 11, {12});
  // Father is number 10 and needs two lines, his own and the one for his children. Only one is
  // left, so both move and the last line of the first page stays blank. Child is not in this list,
  // yet its number 12 must show on the father's children line.
  printPersons({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages[0].has("10"));
  EXPECT_FALSE(pages[0].has("Children :  "));
  ASSERT_TRUE(pages[1].has("10") && pages[1].has("Children :  ") && pages[1].has("12"));
  EXPECT_EQ(pages[1].get("10").rect.top, kLine);  // under the column header
  EXPECT_EQ(pages[1].get("Children :  ").rect.top, 2 * kLine);
  EXPECT_TRUE(pages[1].has("No.") && pages[1].has("Spouse(s)"));
}

TEST_F(PersonIndex, MissingRelativesShowADashAndChildrenFillLinesThatEachHoldANumber) {
  addPerson("Ann");
  printPersons({1});
  const auto pages = print();
  int dashes = 0;
  for (const auto& t : pages[0].texts) dashes += t.text == " -";
  EXPECT_EQ(dashes, 3);  // father, mother, spouse

  // A hundred children over marriages of a narrow page: every line holds at least one,
  // none is lost, and in a file they all go on one line.
  for (int i = 2; i <= 37; ++i) addPerson("C" + std::to_string(i));
  Person& ann = *database.persons.personByNumber(1);
  ann.setMale(false);
  Family& family = *database.families.addFamily();
  ASSERT_TRUE(family.setWife(ann));
  for (int i = 2; i <= 37; ++i) {
    ASSERT_TRUE(family.addChild(*database.persons.personByNumber(i), database.persons, 1, today));
  }
  printPersons({1});
  const auto wide = print();
  int childNumbers = 0, childLines = 0;
  for (const auto& page : wide) {
    for (const auto& t : page.texts) {
      childLines += t.text == "Children :  ";
      // Picks out the child numbers 10 to 37, the texts of two characters that start with a digit.
      // The cast is needed because isdigit is undefined for negative char values.
      childNumbers += t.text.size() == 2 && std::isdigit(static_cast<unsigned char>(t.text[0]));
    }
  }
  EXPECT_EQ(childNumbers, 36 - 8);  // 2..9 have one digit
  // Ann has a single family, so a second label can only come from wrapping, where the label is
  // repeated.
  EXPECT_GT(childLines, 1);
  const std::string file = fileText();
  // The header line, the person's line and one children line.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3) << file;
}

class DescendantChart : public test::ReportFixture {
 protected:
  DescendantChart() {
    job.kind = ReportKind::descendantChart;
    job.include = Include::descendants;
    job.setChoice(DataChoice::sex, true);
    job.setChoice(DataChoice::age, true);
  }

  // The row is part of the match because the same stars and dots occur on several lines of a page;
  // each mark is a text of its own, so counting texts counts marks.
  static int count(const PrintedPage& page, const std::string& text, int top) {
    int n = 0;
    for (const auto& t : page.texts) n += t.text == text && t.rect.top == top;
    return n;
  }
};

TEST_F(DescendantChart, APersonWithoutDescendantsStandsAloneWithoutStarsAndOneDotPerDetail) {
  addPerson("Hans");
  job.person = database.persons.personByNumber(1);
  // job.person must be set before this call: the chart starts from that person, and the call
  // gathers the persons to print into the job.
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  const auto pages = print();
  const PrintedPage& page = pages[0];
  const auto* name = page.find("Hans");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->rect.left, at(15));
  EXPECT_EQ(count(page, "*", name->rect.top), 0);
  for (const char* label : {"Sex :", "Age :"}) {
    ASSERT_TRUE(page.has(label));
    EXPECT_EQ(count(page, ".", page.get(label).rect.top), 1) << label;
    EXPECT_EQ(page.get(label).rect.left, at(15) + 50);
  }
}

TEST_F(DescendantChart, EachGenerationIsIndentedWithAStarAndADotMore) {
  addPerson("Hans");
  addPerson("Karen", false);
  addPerson("Peter");
  addPerson("Grandchild");
  addFamily(1, 2, {3});
  // Person 3 is Peter, the child of the first family. With 0 for the missing wife, he brings in
  // person 4, two generations below Hans.
  addFamily(3, 0, {4});
  job.person = database.persons.personByNumber(1);
  ASSERT_TRUE(collectPrintSet(job, database, profile, today));
  const auto pages = print();
  const PrintedPage& page = pages[0];
  const auto* grandchild = page.find("Grandchild");
  ASSERT_TRUE(grandchild);
  // Each generation moves the name by two characters, so the grandchild stands at 151 + 40 = 191
  // behind two stars. The detail line below it carries one dot more than there are stars, three.
  EXPECT_EQ(grandchild->rect.left, at(15) + 2 * chars(2));
  EXPECT_EQ(count(page, "*", grandchild->rect.top), 2);
  EXPECT_EQ(count(page, ".", grandchild->rect.top + kLine), 3);
  EXPECT_FALSE(page.has("Karen"));  // spouses only with "Marriage"
}

class FindingLists : public test::ReportFixture {};

TEST_F(FindingLists, ATextSearchHitOnAFamilyWithoutWifeReadsTheHusbandAndASlash) {
  addPerson("Hans");
  addPerson("Peter");
  addFamily(1, 0, {2});
  job.kind = ReportKind::textSearch;
  // A hit is a record number, a flag that is true for a person and false for a family, and a code:
  // 285 prints as the marriage label, 278 as the death place. The hits are set by hand, so no
  // search has to run first.
  job.set.entries = std::vector<SearchHit>{{1, false, 285}, {2, true, 278}};
  const auto pages = print();
  const auto& texts = pages[0].texts;
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "Marriage :");
  EXPECT_EQ(texts[1].text, "Hans (1) / ");
  EXPECT_TRUE(texts[1].bold);
  EXPECT_EQ(texts[1].rect.left, at(15) + chars(13));  // "Death place :"
  EXPECT_EQ(texts[3].text, "Peter (2)");
  EXPECT_EQ(fileText(), "\r\n\tMarriage :\tHans (1) / \r\n\tDeath place :\tPeter (2)");
}

TEST_F(FindingLists, TheTreeIndexFillsTheLeftColumnFirstAndWritesOneLinePerEntry) {
  std::vector<TreeIndexEntry> entries;
  for (int i = 1; i <= 30; ++i) {
    Person& person = addPerson("Name " + std::to_string(i));
    // The tree pages cycle through 2, 3, 4 and 1, which gives entry 1 page 2 and entry 7 page 4,
    // the values expected below.
    entries.push_back({PersonListItem(ListMode::firstName, person, profile, today),
                       static_cast<std::int16_t>(i % 4 + 1)});
  }
  job.kind = ReportKind::treeIndex;
  job.set.entries = entries;
  job.printerWidthMm = 210;  // the page column stands 70 mm right of the name
  // 2100 pixels over 210 mm keep the scale of 10 per mm that at() counts with, so the 70 mm come
  // to 700.
  job.printerWidthPx = 2100;
  surface.setClip({0, 0, 2100, kPageHeight});
  const auto pages = print();
  ASSERT_EQ(pages.size(), 2u);  // a column header and eleven entries in each column
  const int left = at(15);
  // The second column starts midway between the margins: 151 + (2001 - 151) / 2 = 1076. Each page
  // takes 22 entries, so Name 12 opens this column and Name 23 the next page.
  const int right = left + (at(200) - left) / 2;
  EXPECT_EQ(pages[0].get("Name 1").rect.left, left);
  EXPECT_EQ(pages[0].get("Name 11").rect.left, left);
  EXPECT_EQ(pages[0].get("Name 12").rect.left, right);
  EXPECT_EQ(pages[0].get("Name 12").rect.top, kLine);
  EXPECT_EQ(pages[0].get("Name 1").rect.top, kLine);
  int headers = 0;
  for (const auto& t : pages[0].texts) headers += t.text == "Page ";
  EXPECT_EQ(headers, 2);
  EXPECT_EQ(pages[0].texts[1].text, "Page ");
  EXPECT_EQ(pages[0].texts[1].rect.left, left + 700 - 30);
  EXPECT_EQ(pages[0].texts[3].text, "2");  // entry 1's tree page
  EXPECT_EQ(pages[0].texts[3].rect.left, left + 700);
  EXPECT_EQ(pages[0].get("Name 22").rect.left, right);
  EXPECT_EQ(pages[1].get("Name 23").rect.left, left);
  EXPECT_EQ(pages[1].get("Name 23").rect.top, kLine);
  EXPECT_FALSE(pages[1].has("Name 22"));

  const std::string file = fileText();
  // One header line and 30 entries: a file does not set two entries side by side.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 31);
  EXPECT_NE(file.find("\r\n\tName 7\t4"), std::string::npos);
}

class Validation : public test::ReportFixture {
 protected:
  Validation() { job.kind = ReportKind::validation; }
};

TEST_F(Validation, EntriesOfOnePersonShareAHeadingThatComesAgainOnANewPage) {
  Person& hans = addPerson("Hans");
  hans.event(Person::kBirth)->setDate("1 JAN 1850");
  hans.event(Person::kDeath)->setDate("1 JAN 1995");
  // Each finding is a record number, a person flag and a code. Codes 1 and 6 print a label and a
  // value, code 5 a sentence alone, which with the one heading makes six texts. The findings are
  // set by hand and the report does not judge them: the birth date printed as an error is a valid
  // one.
  job.set.entries = std::vector<ValidationFinding>{{1, true, 1}, {1, true, 6}, {1, true, 5}};
  auto pages = print();
  ASSERT_EQ(pages.size(), 1u);
  const auto& texts = pages[0].texts;
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "Hans (1)");
  EXPECT_EQ(texts[0].rect.top, kLine);
  EXPECT_EQ(texts[1].text, "Error in date of birth :");
  EXPECT_EQ(texts[1].rect.left, at(15) + chars(5));
  EXPECT_EQ(texts[2].text, "1 JAN 1850");
  EXPECT_EQ(texts[2].rect.left, at(15) + chars(5) + 400);
  EXPECT_EQ(texts[3].text, "Very high age :");
  EXPECT_EQ(texts[4].text, "145 years");
  EXPECT_EQ(texts[5].text, "Error in the sequence of birth, christening, death and burial");

  // Heading and first entry fill the first page; the second entry is headed again.
  setPageHeight(3 * kLine);
  job.set.entries = std::vector<ValidationFinding>{{1, true, 1}, {1, true, 7}};
  pages = print();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].has("Hans (1)"));
  EXPECT_TRUE(pages[1].has("Hans (1)"));
  EXPECT_TRUE(pages[1].has("Error in the sequence of marriages"));
}

TEST_F(Validation, FamilyEntriesAreHeadedByTheCoupleAndUnknownCodesAddNoLine) {
  addPerson("Hans", false);
  addPerson("Karen", false);
  // Hans only takes number 1, so that Karen is 2. The family has no husband, given as 0, and its
  // heading therefore starts with the bare slash.
  Family& family = *database.families.familyByNumber(addFamily(0, 2, {}));
  family.setDivorceDate("1 JAN 1800");
  // Code 9 has no text. It stands between two known codes, so that a blank line left for it would
  // show in the expected text.
  job.set.entries = std::vector<ValidationFinding>{{1, false, 4}, {1, false, 9}, {1, false, 2}};
  EXPECT_EQ(fileText(),
            "\r\n\r\n\t / Karen (2)\r\n\tError in date of divorce :\t1 JAN 1800"
            "\r\n\tThe wife is not female");
}

}  // namespace
}  // namespace kinvela
