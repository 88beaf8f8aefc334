/*
 * Checks the program's settings: their installation values, their stored form as a fixed record of
 * bytes, and the reading of records that are whole, cut short, too long or damaged. Many tests
 * start from a profile that differs from the installation values throughout, so a field that is
 * skipped or mixed up shows as a difference. Reading lays the stored bytes over the values the
 * profile already has, so where a record ends early the installation values remain. The last tests
 * cover user field tags and the storing of window positions.
 */
#include "core/shell/Profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace kinvela {
namespace {

// The printer's resolution, then the screen's width and height. The expected font height of -83
// and the window rectangles in these tests follow from them.
constexpr InstallationContext kMachine{600, 1024, 768};

// Numbers are stored low byte first. The cast to 16 bits brings back the sign: -33 is stored as DF
// FF, which would read as 65503 without it.
int int16At(const std::array<std::uint8_t, Profile::kStoredSize>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// Reads up to the first zero byte, so it relies on the text being closed within its field.
std::string textAt(const std::array<std::uint8_t, Profile::kStoredSize>& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&b[at]));
}

// A profile in which every field differs from its installation value.
Profile changedProfile() {
  Profile p(kMachine);
  // Clears the three options that are on after installation, then turns on the last one, which is
  // off there.
  p.treeOptions = {};
  p.treeOptions[17] = true;
  p.treeFont = {-33, 7, 900, 900, 700, 1, 1, 1, 2, 3, 4, 5, 0x22, "Times New Roman"};
  p.printoutFont = {-50, 0, 0, 0, 400, 0, 1, 0, 0xEE, 1, 2, 1, 0x31, "Courier New Bold Extra"};
  for (std::size_t i = 0; i < p.printoutChoices.size(); ++i) {
    // Steps of 257 change both bytes of the number from one choice to the next. The values run
    // from -3000 to 29 * 257 - 3000 = 4453 and none is 0, the installation value.
    p.printoutChoices[i] = static_cast<std::int16_t>(static_cast<int>(i) * 257 - 3000);
  }
  p.useBackup = false;
  p.saveAtExit = true;
  p.autoOpen = true;
  p.maximizeTrees = true;
  p.maximizePrintouts = true;
  p.maximizeStatistics = true;
  p.showIdInLists = false;
  // The byte 0xF8 lies outside ASCII and must be stored and read back unchanged. The path is 19
  // bytes long, which the test of the text tails relies on.
  p.autoOpenFile = "C:\\SL\\GEN\\S\xF8REN.GEN";
  for (std::size_t k = 0; k < p.windowRects.size(); ++k) {
    const auto n = static_cast<std::int16_t>(k);
    // Left, top and right change with the window, so rectangles in the wrong order are noticed.
    // Negative values check that the sign is kept.
    p.windowRects[k] = {static_cast<std::int16_t>(-5 - n), static_cast<std::int16_t>(3 + n),
                        static_cast<std::int16_t>(700 + n), static_cast<std::int16_t>(-300)};
  }
  p.userFieldLabels = {"Cause:", "Nation:", "Religion:"};
  // The two bytes differ from each other and from those of the installation value 1, which shows
  // their order and what a cut between them does.
  p.listSortOrder = 0x0203;
  p.userFieldTag = {1, 7, 4};
  p.dateFormat = 5;
  p.saveAfterUpdates = 12;
  return p;
}

TEST(Profile, InstallationValues) {
  const Profile p(kMachine);
  for (std::size_t i = 0; i < p.treeOptions.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // Options 1, 2 and 6, counted from 1, are on.
    EXPECT_EQ(p.treeOptions[i], i == 0 || i == 1 || i == 5);
  }
  const LogFont font{-83, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"};
  EXPECT_EQ(p.treeFont, font);
  EXPECT_EQ(p.printoutFont, font);
  EXPECT_EQ(p.printoutChoices, decltype(p.printoutChoices){});
  EXPECT_TRUE(p.useBackup);
  EXPECT_FALSE(p.saveAtExit);
  EXPECT_FALSE(p.autoOpen);
  EXPECT_FALSE(p.maximizeTrees);
  EXPECT_FALSE(p.maximizePrintouts);
  EXPECT_FALSE(p.maximizeStatistics);
  EXPECT_TRUE(p.showIdInLists);
  EXPECT_EQ(p.autoOpenFile, "");
  EXPECT_EQ(p.windowRects[0], (WindowRect{60, 60, 548, 340}));
  for (std::size_t k = 1; k < p.windowRects.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // The other windows keep 20 pixels from each edge of the screen: 1024 - 20 = 1004 and 768 - 20
    // = 748.
    EXPECT_EQ(p.windowRects[k], (WindowRect{20, 20, 1004, 748}));
  }
  EXPECT_EQ(p.userFieldLabels[0], "My choice 1 :");
  EXPECT_EQ(p.userFieldLabels[1], "My choice 2 :");
  EXPECT_EQ(p.userFieldLabels[2], "My choice 3 :");
  EXPECT_EQ(p.listSortOrder, 1);
  EXPECT_EQ(p.userFieldTag, (std::array<std::int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(p.dateFormat, 0);
  EXPECT_EQ(p.saveAfterUpdates, 0);
}

struct FontHeightCase {
  int logPixelsY;
  int height;
};

void PrintTo(const FontHeightCase& c, std::ostream* os) { *os << c.logPixelsY << " dpi"; }

class ProfileInstallationFont : public ::testing::TestWithParam<FontHeightCase> {};

TEST_P(ProfileInstallationFont, IsTenPointsInPrinterPixelsRoundedToNearest) {
  const Profile p(InstallationContext{GetParam().logPixelsY, 640, 480});
  EXPECT_EQ(p.treeFont.height, GetParam().height);
  EXPECT_EQ(p.printoutFont.height, GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(PrinterResolutions, ProfileInstallationFont,
                         ::testing::Values(FontHeightCase{300, -42}, FontHeightCase{600, -83},
                                           FontHeightCase{96, -13}, FontHeightCase{72, -10},
                                           FontHeightCase{18, -3}, FontHeightCase{0, 0}),
                         [](const auto& info) {
                           return "Dpi" + std::to_string(info.param.logPixelsY);
                         });

TEST(Profile, SetInstallationValuesRestoresEveryFieldAndKeepsTheMachine) {
  Profile p = changedProfile();
  p.setInstallationValues();
  // The font height and the rectangles are worked out from the machine again, so equality also
  // shows that its resolution and screen size were kept.
  EXPECT_EQ(p, Profile(kMachine));
}

// Fields follow each other without padding, so numbers may start at odd offsets such as 237. A
// font takes 50 bytes: five numbers, eight single bytes and 32 for the face name, which puts the
// first font at 18 to 67 and the second at 68 to 117.
TEST(Profile, StoredFormPutsEachFieldAtItsOffset) {
  const Profile p = changedProfile();
  const auto b = p.storedForm();
  EXPECT_EQ(b[17], 1);                     // tree option 18
  EXPECT_EQ(b[0], 0);                      // tree option 1
  EXPECT_EQ(int16At(b, 18), -33);          // tree font height
  EXPECT_EQ(int16At(b, 20), 7);            // width
  EXPECT_EQ(int16At(b, 22), 900);          // escapement
  EXPECT_EQ(int16At(b, 26), 700);          // weight
  EXPECT_EQ(b[28], 1);                     // italic
  EXPECT_EQ(b[31], 2);                     // character set
  EXPECT_EQ(b[35], 0x22);                  // pitch and family
  EXPECT_EQ(textAt(b, 36), "Times New Roman");
  EXPECT_EQ(int16At(b, 68), -50);          // printout font height
  EXPECT_EQ(b[81], 0xEE);                  // its character set
  EXPECT_EQ(textAt(b, 86), "Courier New Bold Extra");
  EXPECT_EQ(int16At(b, 118), -3000);       // printout choice 0
  // The last of 30 choices, at 118 + 29 * 2 = 176.
  EXPECT_EQ(int16At(b, 176), 29 * 257 - 3000);
  // The flags in the order they are stored, from useBackup at 178 to showIdInLists at 184. These
  // two are off and the others on, the reverse of their installation values.
  const std::uint8_t flags[] = {0, 1, 1, 1, 1, 1, 0};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(b[178 + i], flags[i]) << 178 + i;
  EXPECT_EQ(textAt(b, 196), "C:\\SL\\GEN\\S\xF8REN.GEN");
  EXPECT_EQ(int16At(b, 237), -5);          // main window left
  EXPECT_EQ(int16At(b, 243), -300);        // main window bottom
  EXPECT_EQ(int16At(b, 245), -6);          // statistics window left
  // Rectangles take 8 bytes: the seventh starts at 237 + 6 * 8 = 285, and its right edge is the
  // third number in it, at 289.
  EXPECT_EQ(int16At(b, 289), 706);         // window 7 right
  EXPECT_EQ(textAt(b, 301), "Cause:");
  EXPECT_EQ(textAt(b, 317), "Nation:");
  EXPECT_EQ(textAt(b, 333), "Religion:");
  EXPECT_EQ(int16At(b, 349), 0x0203);
  EXPECT_EQ(int16At(b, 351), 1);
  EXPECT_EQ(int16At(b, 353), 7);
  EXPECT_EQ(int16At(b, 355), 4);
  EXPECT_EQ(int16At(b, 357), 5);
  EXPECT_EQ(int16At(b, 359), 12);
}

TEST(Profile, ReservedBytesAndTextTailsAreZero) {
  const auto b = changedProfile().storedForm();
  // Ranges include from but not to. The first four are the end of the printout font's face name
  // and the unused stretches; the other three start right after the last character of a text and
  // run to the end of its field.
  const struct {
    std::size_t from, to;
  } zeroRanges[] = {{116, 118}, {185, 196}, {293, 301}, {361, 369},
                    {36 + 15, 68}, {196 + 19, 237}, {301 + 6, 317}};
  for (const auto& r : zeroRanges) {
    for (std::size_t i = r.from; i < r.to; ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
  }
}

TEST(Profile, StoredFormReadsBackToTheSameProfile) {
  const Profile original = changedProfile();
  const auto b = original.storedForm();
  // Reading starts from installation values, so a field that was not read back would keep its old
  // value and break the equality.
  Profile read(kMachine);
  read.readStoredForm(b);
  EXPECT_EQ(read, original);
}

TEST(Profile, OverlongTextsAreCutToTheirFields) {
  Profile p(kMachine);
  p.autoOpenFile = std::string(50, 'a');
  p.userFieldLabels[1] = "A label far too long";
  p.treeFont.faceName = std::string(40, 'f');
  const auto b = p.storedForm();
  // The last byte of a text field stays zero: 41 bytes hold a path of 40, 16 a label of 15 and 32
  // a face name of 31.
  EXPECT_EQ(b[196 + 40], 0);
  EXPECT_EQ(b[317 + 15], 0);
  EXPECT_EQ(b[18 + 18 + 31], 0);
  Profile read(kMachine);
  read.readStoredForm(b);
  EXPECT_EQ(read.autoOpenFile, std::string(40, 'a'));
  EXPECT_EQ(read.userFieldLabels[1], "A label far too");
  EXPECT_EQ(read.treeFont.faceName, std::string(31, 'f'));
  // The label after the one that was cut must not receive its overflow.
  EXPECT_EQ(read.userFieldLabels[2], p.userFieldLabels[2]);
}

TEST(Profile, UnterminatedTextsInTheFileStopAtTheirFieldsCapacity) {
  auto b = Profile(kMachine).storedForm();
  // Without a closing zero, a read that looks for one would run on into the next field. Here it
  // has to stop one byte before the field's end.
  std::fill(b.begin() + 196, b.begin() + 237, 'x');  // all 41 bytes, no zero
  std::fill(b.begin() + 301, b.begin() + 349, 'y');  // all three labels
  std::fill(b.begin() + 36, b.begin() + 68, 'z');    // tree font face
  Profile p(kMachine);
  p.readStoredForm(b);
  EXPECT_EQ(p.autoOpenFile, std::string(40, 'x'));
  for (const auto& label : p.userFieldLabels) EXPECT_EQ(label, std::string(15, 'y'));
  EXPECT_EQ(p.treeFont.faceName, std::string(31, 'z'));
  // The rectangles start at 237, right behind the filled path, and must be untouched.
  EXPECT_EQ(p.windowRects, Profile(kMachine).windowRects);
}

TEST(Profile, AnyNonZeroFlagByteIsOn) {
  auto b = Profile(kMachine).storedForm();
  b[3] = 0x80;    // tree option 4
  b[179] = 2;     // saveAtExit
  b[184] = 0;     // showIdInLists
  Profile p(kMachine);
  p.readStoredForm(b);
  EXPECT_TRUE(p.treeOptions[3]);
  EXPECT_TRUE(p.saveAtExit);
  EXPECT_FALSE(p.showIdInLists);
  // Flags are written as 1 whatever non-zero value was read, so the 2 does not come back.
  EXPECT_EQ(p.storedForm()[179], 1);
}

// Reading a stored record that ends early: the bytes it has, installation values beyond.
class ProfileShortRecord : public ::testing::Test {
 protected:
  // Gives the first count bytes of the source's record to a fresh profile. The count must not
  // exceed the record's size, or the range would run past its end.
  Profile readFirst(std::size_t count) {
    const auto all = source.storedForm();
    std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<long>(count));
    Profile p(kMachine);
    p.readStoredForm(bytes);
    return p;
  }

  const Profile source = changedProfile();
  const Profile installation{kMachine};
};

TEST_F(ProfileShortRecord, EmptyRecordGivesInstallationValues) {
  EXPECT_EQ(readFirst(0), installation);
}

TEST_F(ProfileShortRecord, HundredByteFileGivesItsNinetyEightBytesOfSettings) {
  // 100 bytes in the file: the type number and 98 bytes, which end 30 bytes into the
  // printout font (its integers, flags and the first 12 characters of its face name).
  const Profile p = readFirst(98);
  EXPECT_EQ(p.treeOptions, source.treeOptions);
  EXPECT_EQ(p.treeFont, source.treeFont);
  LogFont font = source.printoutFont;
  // The 12 characters end with a blank. The bytes after them come from the installation name,
  // "Arial", which is shorter than that, so they are zero and close the text.
  font.faceName = "Courier New ";
  EXPECT_EQ(p.printoutFont, font);
  EXPECT_EQ(p.printoutChoices, installation.printoutChoices);
  EXPECT_EQ(p.useBackup, installation.useBackup);
  EXPECT_EQ(p.autoOpenFile, installation.autoOpenFile);
  EXPECT_EQ(p.windowRects, installation.windowRects);
  EXPECT_EQ(p.userFieldLabels, installation.userFieldLabels);
  EXPECT_EQ(p.dateFormat, installation.dateFormat);
}

TEST_F(ProfileShortRecord, RecordEndingInsideANumberKeepsItsInstallationHighByte) {
  // Byte 349 is the low byte of listSortOrder (0x0203); its high byte stays that of 1.
  const Profile p = readFirst(350);
  // The labels end at byte 348, just before the cut number, so they are complete.
  EXPECT_EQ(p.userFieldLabels, source.userFieldLabels);
  EXPECT_EQ(p.listSortOrder, 0x0003);
  EXPECT_EQ(p.userFieldTag, installation.userFieldTag);
}

TEST_F(ProfileShortRecord, BytesBeyondTheRecordAreIgnored) {
  const auto all = source.storedForm();
  std::vector<std::uint8_t> bytes(all.begin(), all.end());
  // The added bytes are not zero, so any of them that reached a field would show.
  bytes.resize(500, 0xFF);
  Profile p(kMachine);
  p.readStoredForm(bytes);
  EXPECT_EQ(p, source);
}

TEST(Profile, UserFieldWithTagFindsTheFirstFieldWithThatMeaning) {
  Profile p;
  p.userFieldTag = {3, 1, 1};
  // The result is the field's number counted from 1, and 0 means that none has the tag. Two fields
  // hold tag 1, and the first of them, number 2, is given.
  EXPECT_EQ(p.userFieldWithTag(3), 1);
  EXPECT_EQ(p.userFieldWithTag(1), 2);
  EXPECT_EQ(p.userFieldWithTag(7), 0);
  p.userFieldTag = {0, 0, 5};
  EXPECT_EQ(p.userFieldWithTag(5), 3);
  EXPECT_EQ(p.userFieldWithTag(0), 0);  // "not used" is no meaning
}

TEST(Profile, StorePlacementSkipsMaximizedOrMinimizedWindowsAndUnknownSlots) {
  Profile p(kMachine);
  const WindowRect rect{1, 2, 301, 202};
  storePlacement(p, kTreeWindowRect, rect, false);
  // Slots count from 1 while the array counts from 0, so the tree window's slot 4 is element 3.
  EXPECT_EQ(p.windowRects[3], rect);
  // The last argument says that the window is maximized or minimized. Its rectangle is then not
  // its normal place, so the stored one is kept.
  storePlacement(p, kMainWindowRect, rect, true);
  EXPECT_EQ(p.windowRects[0], Profile(kMachine).windowRects[0]);
  const auto before = p.windowRects;
  // With seven rectangles the slots run from 1 to 7. The numbers just outside, 0 and 8, must
  // change nothing.
  storePlacement(p, 0, rect, false);
  storePlacement(p, 8, rect, false);
  EXPECT_EQ(p.windowRects, before);
}

class UserFieldTagRows : public ::testing::TestWithParam<UserFieldTagRow> {};

TEST_P(UserFieldTagRows, TagAndValueFindEachOther) {
  const UserFieldTagRow& row = GetParam();
  EXPECT_EQ(userFieldTagName(row.value), row.tag);
  // Value 0 means "not used" and has an empty tag, so the way back from tag to value is checked
  // for real tags here.
  if (row.value > 0) {
    EXPECT_EQ(userFieldTagValue(row.tag), row.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, UserFieldTagRows, ::testing::ValuesIn(kUserFieldTags),
                         [](const auto& info) {
                           // GoogleTest does not accept an empty test name, so the row without a
                           // tag needs one of its own.
                           return info.param.tag.empty() ? std::string("NotUsed")
                                                         : std::string(info.param.tag);
                         });

TEST(UserFieldTags, TagsMatchExactlyAndOtherValuesHaveNone) {
  EXPECT_EQ(userFieldTagValue("EDUC"), 7);
  EXPECT_EQ(userFieldTagValue("SSN"), 4);
  EXPECT_EQ(userFieldTagValue(""), 0);
  // Neither other letter case nor a longer word matches "CAUS"; 0 says that the tag is unknown. In
  // the other direction, values outside the table give an empty tag.
  EXPECT_EQ(userFieldTagValue("caus"), 0);
  EXPECT_EQ(userFieldTagValue("CAUSE"), 0);
  EXPECT_EQ(userFieldTagName(8), "");
  EXPECT_EQ(userFieldTagName(-1), "");
}

TEST(UserFieldTags, RowTextIsTagTabMeaning) {
  // Row 0 has no tag but keeps the tab, so its meaning stands in the same column as the others. A
  // row past the table gives an empty text without a tab.
  EXPECT_EQ(userFieldTagRowText(0), "\tNot used");
  EXPECT_EQ(userFieldTagRowText(1), "CAUS\tCause of death");
  EXPECT_EQ(userFieldTagRowText(4), "SSN\tSocial security number");
  EXPECT_EQ(userFieldTagRowText(7), "EDUC\tEducation");
  EXPECT_EQ(userFieldTagRowText(8), "");
}

}  // namespace
}  // namespace kinvela
