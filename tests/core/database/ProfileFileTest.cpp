/*
 * Checks that a profile survives the trip through its file, and what loading gives when that file
 * is short, long, wrong or absent. The tests take the bytes of one changed profile, cut or extend
 * them or put others in their place, and load the result from a temporary folder. Loading always
 * needs kMachine, because the installation values derived from it fill whatever the file does not
 * supply. The status tells a missing file from an unreadable one, though both give the same
 * profile.
 */
#include "core/database/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "FixtureFiles.h"
#include "TempFolder.h"

namespace kinvela {
namespace {

using Status = LoadedProfile::Status;

const InstallationContext kMachine{600, 1024, 768};

// A profile that differs from the installation values in fields at both ends.
Profile changedProfile() {
  Profile profile(kMachine);
  profile.treeOptions[4] = true;
  profile.treeFont.faceName = "Courier";
  profile.useBackup = false;
  profile.autoOpenFile = "/home/anna/FAMILY.GEN";
  profile.dateFormat = 1;
  profile.saveAfterUpdates = 7;
  return profile;
}

TEST(ProfileFile, IsTheTypeNumberAndThe369BytesOfTheRecord) {
  const auto bytes = encodeProfile(changedProfile());
  ASSERT_EQ(bytes.size(), 371u);
  // The type number stands low byte first: 0xEA, 0x03 is 0x03EA, or 1002. Record offsets below
  // therefore have 2 added to them.
  EXPECT_EQ(bytes[0], 0xEA);
  EXPECT_EQ(bytes[1], 0x03);
  EXPECT_EQ(bytes[2 + 357], 1);  // dateFormat
  EXPECT_EQ(bytes[2 + 359], 7);  // saveAfterUpdates
}

TEST(ProfileFile, SavedAndLoadedGivesTheSameProfile) {
  test::TempFolder folder;
  const auto file = profileFilePath(folder.path());
  EXPECT_EQ(file.filename(), "knv2prof.dat");
  ASSERT_FALSE(saveProfile(changedProfile(), file));
  const LoadedProfile loaded = loadProfile(file, kMachine);
  EXPECT_EQ(loaded.status, Status::read);
  EXPECT_EQ(loaded.profile, changedProfile());
  // The listing holds one name, so saving must not leave a temporary or backup file beside the
  // profile.
  EXPECT_EQ(folder.listing(), "knv2prof.dat");
}

TEST(ProfileFile, AShortFileFromAnOlderVersionKeepsInstallationValuesForTheRest) {
  test::TempFolder folder;
  auto bytes = encodeProfile(changedProfile());
  // This keeps the type number and the first 98 bytes of the record. The tree options and the tree
  // font lie within them; the fields checked for installation values lie beyond.
  bytes.resize(100);
  test::writeBytes(folder.file("old.dat"), bytes);
  const LoadedProfile loaded = loadProfile(folder.file("old.dat"), kMachine);
  EXPECT_EQ(loaded.status, Status::read);
  EXPECT_EQ(loaded.profile.treeOptions, changedProfile().treeOptions);
  EXPECT_EQ(loaded.profile.treeFont, changedProfile().treeFont);
  EXPECT_TRUE(loaded.profile.useBackup);
  EXPECT_EQ(loaded.profile.autoOpenFile, "");
  EXPECT_EQ(loaded.profile.saveAfterUpdates, 0);
}

TEST(ProfileFile, BytesPastTheRecordAreIgnored) {
  test::TempFolder folder;
  auto bytes = encodeProfile(changedProfile());
  bytes.insert(bytes.end(), 500, 0x55);
  test::writeBytes(folder.file("long.dat"), bytes);
  EXPECT_EQ(loadProfile(folder.file("long.dat"), kMachine).profile, changedProfile());
}

struct BadProfileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

void PrintTo(const BadProfileCase& c, std::ostream* os) { *os << c.name; }

class ProfileFileUnreadable : public ::testing::TestWithParam<BadProfileCase> {};

TEST_P(ProfileFileUnreadable, GivesTheInstallationValues) {
  test::TempFolder folder;
  test::writeBytes(folder.file("bad.dat"), GetParam().bytes);
  const LoadedProfile loaded = loadProfile(folder.file("bad.dat"), kMachine);
  EXPECT_EQ(loaded.status, Status::unreadable);
  EXPECT_EQ(loaded.profile, Profile(kMachine));
}

// A file too short for the type number counts as unreadable, and so does one with another number:
// 0xEB, 0x03 is 1003, not 1002.
INSTANTIATE_TEST_SUITE_P(
    Table, ProfileFileUnreadable,
    ::testing::Values(BadProfileCase{"Empty", {}}, BadProfileCase{"OneByte", {0xEA}},
                      BadProfileCase{"DatabaseFile", test::fixtureBytes("Empty.gen")},
                      BadProfileCase{"WrongType", {0xEB, 0x03, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFile, AMissingFileGivesTheInstallationValuesSilently) {
  test::TempFolder folder;
  const LoadedProfile loaded = loadProfile(folder.file("knv2prof.dat"), kMachine);
  EXPECT_EQ(loaded.status, Status::missing);
  EXPECT_EQ(loaded.profile, Profile(kMachine));
}

TEST(ProfileFile, TheTypeNumberAloneIsARecordOfNoBytes) {
  // Starting from the changed profile shows that decoding resets fields the bytes do not reach,
  // rather than leaving the caller's values in place.
  Profile profile = changedProfile();
  EXPECT_FALSE(decodeProfile(std::vector<std::uint8_t>{0xEA, 0x03}, profile));
  EXPECT_EQ(profile, Profile(kMachine));
}

}  // namespace
}  // namespace kinvela
