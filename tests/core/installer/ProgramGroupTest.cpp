/*
 * Checks the text commands that build a program group and the menu files they lead to. The first
 * tests need no disk: they parse commands, write them and form the Exec value of a desktop entry.
 * ProgramGroupTest then executes commands with menu folders inside a TempFolder and reads back the
 * files; its group_ remembers the group created last, so a creategroup has to come before an
 * additem. The rest looks at the shipped icons and at how the menu folders follow from the
 * environment.
 */
#include "core/installer/ProgramGroup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "InstallerTestFiles.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;
using installtest::bytesOf;
using installtest::readText;
using installtest::ScopedEnvironment;
using installtest::TempFolder;
using installtest::writeBytes;

struct ParseCase {
  const char* name;
  const char* text;
  std::vector<GroupCommand> commands;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class GroupCommandsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GroupCommandsParse, IntoNamesAndArguments) {
  const ParseCase& c = GetParam();
  const auto parsed = parseGroupCommands(c.text);
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->size(), c.commands.size());
  for (std::size_t i = 0; i < c.commands.size(); ++i) {
    EXPECT_EQ((*parsed)[i].name, c.commands[i].name);
    EXPECT_EQ((*parsed)[i].arguments, c.commands[i].arguments);
  }
}

// The command name is turned to small letters, while arguments keep their case and lose the blanks
// around them: " My Group " gives "My Group". Inside quotes, commas and parentheses are plain
// text. Empty parentheses mean no arguments, but nothing between two commas is one empty argument.
INSTANTIATE_TEST_SUITE_P(
    Texts, GroupCommandsParse,
    ::testing::Values(
        ParseCase{"CreateGroup", "[creategroup(Kinvela)]", {{"creategroup", {"Kinvela"}}}},
        ParseCase{"AddItem",
                  "[additem(/home/ann/kinvel/kinvel2,\"Kinvela II\")]",
                  {{"additem", {"/home/ann/kinvel/kinvel2", "Kinvela II"}}}},
        ParseCase{"BlanksAndCase",
                  " [ CreateGroup ( My Group , 1 ) ] ",
                  {{"creategroup", {"My Group", "1"}}}},
        ParseCase{"QuotedPathThenASecondCommand",
                  "[additem(\"/a b/(x),y\",\"T\")][showgroup()]",
                  {{"additem", {"/a b/(x),y", "T"}}, {"showgroup", {}}}},
        ParseCase{"EmptyArgument", "[additem(x,,icon)]", {{"additem", {"x", "", "icon"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectedText {
  const char* name;
  const char* text;
};

void PrintTo(const RejectedText& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class GroupCommandsReject : public ::testing::TestWithParam<RejectedText> {};

TEST_P(GroupCommandsReject, TextsOfAnotherForm) {
  EXPECT_FALSE(parseGroupCommands(GetParam().text).has_value());
}

// A text is rejected as a whole, even when a good command stands in front, as in TrailingText. In
// UnclosedQuote the second quote mark closes "open," and the T right after it is neither a comma
// nor a closing parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Texts, GroupCommandsReject,
    ::testing::Values(RejectedText{"Empty", ""}, RejectedText{"OnlyBlanks", "   "},
                      RejectedText{"NoBrackets", "creategroup(Kinvela)"},
                      RejectedText{"UnclosedBracket", "[creategroup(Kinvela)"},
                      RejectedText{"NoParentheses", "[creategroup Kinvela]"},
                      RejectedText{"NoName", "[(Kinvela)]"},
                      RejectedText{"ParenthesisInAnArgument", "[creategroup(Kin(vela)]"},
                      RejectedText{"UnclosedQuote", "[additem(\"open,\"T\")]"},
                      RejectedText{"TrailingText", "[creategroup(Kinvela)] trailing"},
                      RejectedText{"QuoteInsideAnArgument", "[additem(a\"b\",c)]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroupCommands, AddItemLeavesAPlainPathUnquoted) {
  EXPECT_EQ(addItemCommand("/home/ann/kinvel/kinvel2", "Kinvela II"),
            "[additem(/home/ann/kinvel/kinvel2,\"Kinvela II\")]");
  EXPECT_EQ(createGroupCommand("Kinvela"), "[creategroup(Kinvela)]");
}

struct NamedText {
  const char* name;
  const char* text;
};

void PrintTo(const NamedText& c, std::ostream* os) { *os << c.text; }

class AddItemQuotedPath : public ::testing::TestWithParam<NamedText> {};

// Compares what the parser reads back, so it does not fix how the path is quoted. Left bare,
// "/data/a,b/kinvel2" would split into two arguments, and the path with parentheses would be
// rejected.
TEST_P(AddItemQuotedPath, ParsesBackToThePath) {
  const char* path = GetParam().text;
  const auto parsed = parseGroupCommands(addItemCommand(path, "Kinvela II"));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ((*parsed)[0].arguments, (std::vector<std::string>{path, "Kinvela II"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, AddItemQuotedPath,
                         ::testing::Values(NamedText{"Parentheses",
                                                     "/home/ann (work)/kinvel/kinvel2"},
                                           NamedText{"Comma", "/data/a,b/kinvel2"},
                                           NamedText{"Blank", "/my disk/kinvel2"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExecCase {
  const char* name;
  const char* program;
  const char* value;
};

void PrintTo(const ExecCase& c, std::ostream* os) { *os << c.program; }

class DesktopExec : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExec, QuotesAndEscapesAsTheEntryFormatAsks) {
  EXPECT_EQ(desktopExecValue(GetParam().program), GetParam().value);
}

// Two rules act one after the other. Inside the quotes, a backslash goes before a quote mark,
// backtick, dollar sign or backslash; then the general rule for strings in desktop entries doubles
// the backslashes. So $ becomes \\$ and one backslash becomes four. A percent sign is doubled
// because a single one starts a field code.
INSTANTIATE_TEST_SUITE_P(
    Programs, DesktopExec,
    ::testing::Values(ExecCase{"Plain", "/home/ann/kinvel/kinvel2", "\"/home/ann/kinvel/kinvel2\""},
                      ExecCase{"Blank", "/my disk/kinvel2", "\"/my disk/kinvel2\""},
                      ExecCase{"ShellCharacters", "/a$b/`x`/\"q\"",
                               "\"/a\\\\$b/\\\\`x\\\\`/\\\\\"q\\\\\"\""},
                      ExecCase{"Backslash", "/back\\slash", "\"/back\\\\\\\\slash\""},
                      ExecCase{"Percent", "/100%/kinvel2", "\"/100%%/kinvel2\""}),
    [](const auto& info) { return std::string(info.param.name); });

class ProgramGroupTest : public ::testing::Test {
 protected:
  // The order of declaration matters: folders_ is built from temp_, and group_ from folders_. Each
  // test gets a new fixture, so group_ starts with no group.
  TempFolder temp_;
  MenuFolders folders_{temp_ / "data", temp_ / "config"};
  ProgramGroup group_{folders_};
};

TEST_F(ProgramGroupTest, CreateGroupMakesAMenuFolder) {
  ASSERT_EQ(group_.execute("[creategroup(Kinvela)]"), GroupCommandResult::done);
  EXPECT_EQ(readText(temp_ / "data/desktop-directories/kinvela.directory"),
            "[Desktop Entry]\nType=Directory\nName=Kinvela\n");
  // The category ties entries to this menu: the items of the group carry the same
  // X-KinvelaGroup-kinvela in their Categories line.
  const std::string menu = readText(temp_ / "config/menus/applications-merged/kinvela.menu");
  EXPECT_NE(menu.find("<Name>Applications</Name>\n  <Menu>\n    <Name>Kinvela</Name>\n"
                      "    <Directory>kinvela.directory</Directory>\n"
                      "    <Include>\n      <Category>X-KinvelaGroup-kinvela</Category>"),
            std::string::npos)
      << menu;
}

TEST_F(ProgramGroupTest, ItemsJoinTheGroupCreatedLast) {
  ASSERT_EQ(group_.execute("[creategroup(Kinvela)]"), GroupCommandResult::done);
  ASSERT_EQ(group_.execute("[additem(/opt/kinvel/kinvel2,\"Kinvela II\")]"),
            GroupCommandResult::done);
  // Without a title the item is named after the program file, here kinvtool.
  ASSERT_EQ(group_.execute("[additem(/opt/kinvel/kinvtool)]"), GroupCommandResult::done);
  // Exec is quoted because it is a command line; TryExec and Path are plain paths. No pictures
  // were put beside this program, and no Icon line is expected.
  EXPECT_EQ(readText(group_.desktopFile("Kinvela", "Kinvela II")),
            "[Desktop Entry]\nType=Application\nName=Kinvela II\nExec=\"/opt/kinvel/kinvel2\"\n"
            "TryExec=/opt/kinvel/kinvel2\nPath=/opt/kinvel\nTerminal=false\n"
            "Categories=X-KinvelaGroup-kinvela;\n");
  EXPECT_NE(readText(group_.desktopFile("Kinvela", "kinvtool")).find("\nName=kinvtool\n"),
            std::string::npos);
}

// The program manager showed the icon a program carried; here it lies beside the program.
TEST_F(ProgramGroupTest, AnItemPutsTheIconsBesideItsProgramIntoTheTheme) {
  const fs::path folder = temp_ / "kinvel";
  fs::create_directories(folder);
  writeBytes(folder / "kinvel2", bytesOf("program"));
  for (const char* size : {"16", "48", "256"}) {
    writeBytes(folder / ("kinvel2-" + std::string(size) + ".png"),
               bytesOf(std::string("png ") + size));
  }
  // This picture must be passed over, and a size without a picture must leave no file, which the
  // checks on 20x20 and 32x32 look for.
  writeBytes(folder / "kinvel2-20.png", bytesOf("not a size of the theme"));
  ASSERT_EQ(group_.execute("[creategroup(Kinvela)]"), GroupCommandResult::done);
  ASSERT_EQ(group_.execute(addItemCommand((folder / "kinvel2").string(), "Kinvela II")),
            GroupCommandResult::done);

  const fs::path theme = temp_ / "data/icons/hicolor";
  EXPECT_EQ(readText(theme / "16x16/apps/kinvela-kinvel2.png"), "png 16");
  EXPECT_EQ(readText(theme / "48x48/apps/kinvela-kinvel2.png"), "png 48");
  EXPECT_EQ(readText(theme / "256x256/apps/kinvela-kinvel2.png"), "png 256");
  EXPECT_FALSE(fs::exists(theme / "32x32/apps/kinvela-kinvel2.png"));
  EXPECT_FALSE(fs::exists(theme / "20x20"));
  const std::string entry = readText(group_.desktopFile("Kinvela", "Kinvela II"));
  // Icon names the picture without folder or ending, so the desktop can pick the fitting size from
  // the theme.
  EXPECT_NE(entry.find("\nPath=" + folder.string() + "\nIcon=kinvela-kinvel2\nTerminal=false\n"),
            std::string::npos)
      << entry;

  // Installed again with a new picture: the theme's copy is replaced.
  writeBytes(folder / "kinvel2-48.png", bytesOf("new 48"));
  ASSERT_EQ(group_.execute(addItemCommand((folder / "kinvel2").string(), "Kinvela II")),
            GroupCommandResult::done);
  EXPECT_EQ(readText(theme / "48x48/apps/kinvela-kinvel2.png"), "new 48");
}

// Every size the menu entry looks for is shipped, drawn at that size.
class ProgramIcons : public ::testing::TestWithParam<int> {};

TEST_P(ProgramIcons, AreSquarePngsOfTheirSize) {
  const int size = GetParam();
  const auto png = installtest::readBytes(fs::path(KINVELA_RESOURCES) / "icons" /
                                          ("kinvel2-" + std::to_string(size) + ".png"));
  // 33 bytes are the 8-byte signature and the whole IHDR chunk, 25 bytes with length, type and
  // checksum, so the fixed offsets below stay inside the data. A missing file is read as an empty
  // vector and stops here.
  ASSERT_GE(png.size(), 33u);
  const std::vector<std::uint8_t> signature(png.begin(), png.begin() + 8);
  EXPECT_EQ(signature, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}));
  EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
  // PNG stores numbers with the highest byte first: 0, 0, 1, 0 gives 256.
  auto bigEndian = [&](std::size_t at) {
    return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
  };
  EXPECT_EQ(bigEndian(16), size) << "width";
  EXPECT_EQ(bigEndian(20), size) << "height";
  // Byte 25 is the colour type, after width at 16, height at 20 and bit depth at 24.
  EXPECT_EQ(png[25], 6) << "RGBA, for the transparent corners";
}

// The sizes come from kProgramIconSizes itself, so a size added there needs its picture too, or
// this test fails.
INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIcons, ::testing::ValuesIn(kProgramIconSizes),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

TEST(ProgramIconFile, LiesBesideTheProgramNamedByItsSize) {
  EXPECT_EQ(programIconFile("/opt/kinvel/kinvel2", 48), fs::path("/opt/kinvel/kinvel2-48.png"));
}

// deletegroup has the right form but is not carried out, while the last text does not parse at
// all; both give the same result.
TEST_F(ProgramGroupTest, RejectsWhatItCannotCarryOut) {
  EXPECT_EQ(group_.execute("[additem(/opt/kinvel/kinvel2,\"Kinvela II\")]"),
            GroupCommandResult::rejected)
      << "no group yet";
  EXPECT_EQ(group_.execute("[creategroup()]"), GroupCommandResult::rejected);
  EXPECT_EQ(group_.execute("[deletegroup(Kinvela)]"), GroupCommandResult::rejected);
  EXPECT_EQ(group_.execute("creategroup Kinvela"), GroupCommandResult::rejected);
  EXPECT_FALSE(fs::exists(temp_ / "data/applications/kinvela-kinvela-ii.desktop"));
}

TEST_F(ProgramGroupTest, MenuFoldersThatCannotBeMadeFailTheLink) {
  writeBytes(temp_ / "blocked", bytesOf("a file, not a folder"));
  // A file stands where the data folder should be, so the command is well formed but its files
  // cannot be written, which gives linkFailed and not rejected. Empty menu folders end the same
  // way; an empty data folder is what the environment test below gets without HOME.
  ProgramGroup blocked(MenuFolders{temp_ / "blocked", temp_ / "config"});
  EXPECT_EQ(blocked.execute("[creategroup(Kinvela)]"), GroupCommandResult::linkFailed);
  ProgramGroup nowhere(MenuFolders{});
  EXPECT_EQ(nowhere.execute("[creategroup(Kinvela)]"), GroupCommandResult::linkFailed);
}

TEST(MenuFolders, FollowTheEnvironment) {
  const ScopedEnvironment home("HOME", "/home/ann");
  // The XDG rules accept absolute paths only, so a relative value counts as unset and HOME
  // decides.
  const ScopedEnvironment relativeIsIgnored("XDG_CONFIG_HOME", "relative/ignored");
  {
    const ScopedEnvironment data("XDG_DATA_HOME", "/tmp/data");
    const MenuFolders given = menuFoldersFromEnvironment();
    EXPECT_EQ(given.dataHome, "/tmp/data");
    EXPECT_EQ(given.configHome, "/home/ann/.config");
  }
  const ScopedEnvironment noData("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(menuFoldersFromEnvironment().dataHome, "/home/ann/.local/share");
  const ScopedEnvironment noHome("HOME", nullptr);
  EXPECT_EQ(menuFoldersFromEnvironment().dataHome, "");
}

}  // namespace
}  // namespace kinvela
