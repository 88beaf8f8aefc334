/*
 * Checks how desktop entry files are read, which applications are offered for a list of MIME
 * types, and how an Exec line becomes program arguments. The parser and the argument splitter are
 * tested on strings. The search runs on real files in a temporary folder, where "home" stands for
 * the user's applications and "system" for the machine's, with home passed first because it takes
 * precedence.
 */
#include "core/refmaterial/DesktopApplications.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "../database/TempFolder.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// One text holds the cases the parser must cope with: a comment, a line ending in CR LF, blanks
// around the equals sign, a translated name and a second group. The escape \s becomes a space and
// \; a semicolon inside a MIME type, while the empty elements of the list are dropped. Exec and
// Hidden of the later action group must not replace the entry's own values.
TEST(DesktopEntry, TakesTheEntryGroupsUnlocalisedValues) {
  const DesktopEntry entry = parseDesktopEntry(
      "# an editor\n"
      "[Desktop Entry]\r\n"
      "Type=Application\n"
      "Name=Text\\sEditor\n"
      "Name[da]=Teksteditor\n"
      "Exec = edit --new %F\n"
      "MimeType=text/plain;text/x-c\\;weird;;\n"
      "[Desktop Action window]\n"
      "Exec=edit --window\n"
      "Hidden=true\n");
  EXPECT_EQ(
      entry,
      (DesktopEntry{
          "Application", "Text Editor", "edit --new %F", {"text/plain", "text/x-c;weird"}, false}));
}

class Applications : public ::testing::Test {
 protected:
  // Writes an entry whose name is also its program. The file may contain a subfolder, which is why
  // its parent folder is created and not just folderName.
  void entry(const std::string& folderName, const std::string& file, const std::string& name,
             const std::string& mimeTypes, const std::string& extra = "") {
    const fs::path path = folder.path() / folderName / file;
    fs::create_directories(path.parent_path());
    std::FILE* out = std::fopen(path.c_str(), "w");
    // The doubled percent sign leaves a single %f in the file. The extra text comes last, so a key
    // repeated there, such as Type=Link, stands after the one written here.
    std::fprintf(out, "[Desktop Entry]\nType=Application\nName=%s\nExec=%s %%f\nMimeType=%s\n%s",
                 name.c_str(), name.c_str(), mimeTypes.c_str(), extra.c_str());
    std::fclose(out);
  }
  Words namesFor(const Words& mimeTypes) {
    Words names;
    for (const auto& application :
         applicationsFor(mimeTypes, {folder.path() / "home", folder.path() / "system"})) {
      names.push_back(application.name);
    }
    return names;
  }

  test::TempFolder folder;
};

TEST_F(Applications, TheTypesOwnComeFirstTheUsersFolderBeforeTheSystems) {
  entry("system", "viewer.desktop", "viewer", "image/png;image/jpeg;");
  entry("system", "paint.desktop", "paint", "image/png;");
  entry("home", "zoom.desktop", "zoom", "image/png;");
  entry("home", "all.desktop", "all", "application/octet-stream;");
  entry("home", "notes.txt", "notes", "image/png;");
  // The order of the requested types decides first, so "all" comes last although it lies in the
  // home folder. Within image/png the home folder leads, and then paint comes before viewer
  // although it was written later. The text file is no entry, whatever it contains.
  EXPECT_EQ(namesFor({"image/png", "application/octet-stream"}),
            (Words{"zoom", "paint", "viewer", "all"}));
  EXPECT_EQ(namesFor({"image/jpeg"}), (Words{"viewer"}));
  // The application for application/octet-stream is found just when the caller lists that type; it
  // is no built-in fallback.
  EXPECT_TRUE(namesFor({"text/plain"}).empty());
}

TEST_F(Applications, AUsersEntryHidesTheSystemsOfTheSameIdAndHiddenOnesAreGone) {
  entry("system", "viewer.desktop", "viewer", "image/png;");
  // An entry's id is its path below the folder with the slash turned into a hyphen:
  // kde/paint.desktop becomes kde-paint.desktop. The hidden home entry of that id therefore
  // removes this one too, not just itself.
  entry("system", "kde/paint.desktop", "kdepaint", "image/png;");
  entry("system", "gone.desktop", "gone", "image/png;", "Hidden=true\n");
  entry("system", "link.desktop", "link", "image/png;", "Type=Link\n");
  entry("home", "viewer.desktop", "myviewer", "image/png;");
  entry("home", "kde-paint.desktop", "paint", "image/png;", "Hidden=true\n");
  const auto applications =
      applicationsFor({"image/png"}, {folder.path() / "home", folder.path() / "system"});
  ASSERT_EQ(applications.size(), 1u);
  // The command line is kept with its %f; execArguments puts the file in later.
  EXPECT_EQ(applications[0], (DesktopApplication{"viewer.desktop", "myviewer", "myviewer %f"}));
}

struct ExecCase {
  const char* name;
  const char* exec;
  Words arguments;  // for the file "/tmp/a b.png" and the name "Viewer"
};

// GoogleTest finds this by its name and shows the case by its label instead of its raw bytes.
void PrintTo(const ExecCase& c, std::ostream* out) { *out << c.name; }

class ExecArguments : public ::testing::TestWithParam<ExecCase> {};

TEST_P(ExecArguments, TakeTheCommandLineApart) {
  EXPECT_EQ(execArguments(GetParam().exec, "/tmp/a b.png", "Viewer"), GetParam().arguments);
}

// Runs of blanks and tabs separate arguments, but the blank in the file's path does not split it.
// Both %U and %F give the plain path here, %i and %k vanish without leaving an empty argument, %c
// gives the name and %% a percent sign. Quotes hold an argument together, and a backslash inside
// them is removed from before a quote or dollar sign. Without a file code the path is not added.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecArguments,
    ::testing::Values(ExecCase{"FileCode", "viewer %f", {"viewer", "/tmp/a b.png"}},
                      ExecCase{"UrlCodeAndOptions",
                               "viewer  --new-window\t%U",
                               {"viewer", "--new-window", "/tmp/a b.png"}},
                      ExecCase{"IconAndKeyCodesGo", "viewer %i %k %F", {"viewer", "/tmp/a b.png"}},
                      ExecCase{"NameAndPercent",
                               "viewer --title=%c --zoom=50%% %f",
                               {"viewer", "--title=Viewer", "--zoom=50%", "/tmp/a b.png"}},
                      ExecCase{"QuotedProgram",
                               "\"/opt/my viewer/bin\" %f",
                               {"/opt/my viewer/bin", "/tmp/a b.png"}},
                      ExecCase{"EscapesInQuotes",
                               "sh -c \"echo \\\"\\$0\\\"\" %f",
                               {"sh", "-c", "echo \"$0\"", "/tmp/a b.png"}},
                      ExecCase{"NoFileCode", "viewer", {"viewer"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
