/*
 * Runs the installer dialog against a small distribution folder built in the temporary directory,
 * then checks the files, the menu entry and the messages that result. SetUp builds the disk and an
 * empty home folder, open() creates the program group and then the dialog that is given it, and
 * type() and click() work on that dialog, so open() has to come before them. The messages and
 * beeps collect in boxes_, where the tests read them back.
 */
#include "gui/installer/MainWinDialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "core/installer/ProgramGroup.h"
#include "core/installer/Szdd.h"

namespace kinvela {
namespace {

namespace fs = std::filesystem;

// Replaces a file that is already there, which lets a test swap one of SetUp's good files for a
// damaged one. The parent folder must exist, because a stream does not create folders.
void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

QString q(const fs::path& path) { return QString::fromStdString(path.string()); }

// A distribution folder with the installer, the program and the help file in it.
class MainWinDialogTest : public ::testing::Test {
 protected:
  // The tree is removed first as well as in TearDown, so that leftovers of an interrupted run
  // cannot satisfy a check for an installed file.
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(disk_);
    fs::create_directories(home_);
    writeFile(disk_ / "kinvinst", bytesOf("the installer"));
    // Compressed without a character for the name, this file is expected to arrive as plain
    // kinvel2.
    writeFile(disk_ / "kinvel2.ex_", compressSzdd(bytesOf("#!/bin/sh\nexit 0\n")));
    // The 'P' is stored in the compressed header as the last character of the real name, so
    // KINVELEN.HL_ arrives as KINVELEN.HLP.
    writeFile(disk_ / "KINVELEN.HL_", compressSzdd(bytesOf("help help help help help"), 'P'));
    writeFile(disk_ / "kinvhelp.ex_", compressSzdd(bytesOf("#!/bin/sh\nexit 0\n")));
    writeFile(disk_ / "kinvel2-32.png", bytesOf("the icon"));
  }
  void TearDown() override { fs::remove_all(root_); }

  // The group is made first because the dialog's constructor is given *group_.
  MainWinDialog& open(const MenuFolders& folders) {
    group_.emplace(folders);
    dialog_.emplace(q(disk_), q(home_), *group_, boxes_);
    dialog_->show();
    return *dialog_;
  }
  // Both menu folders lie under root_, so the menu entry and icon land in the tree that TearDown
  // removes.
  MainWinDialog& open() { return open(MenuFolders{root_ / "data", root_ / "config"}); }

  // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
  // click().
  void type(const QString& destination) {
    auto* edit = qobject_cast<QLineEdit*>(dialog_->control(MainWinDialog::kDestinationEdit));
    ASSERT_NE(edit, nullptr);
    edit->setText(destination);
  }

  void click(int id) {
    auto* button = qobject_cast<QPushButton*>(dialog_->control(id));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const auto& s : boxes_.messages) all.push_back((s.caption + ": " + s.text).toStdString());
    return all;
  }

  // The test's name is part of the path, for example kinvela-gui-ExitCopiesNothing, so different
  // tests do not share a tree. root_ must stay declared before disk_ and home_, which are built
  // from it.
  fs::path root_ = fs::temp_directory_path() /
                   ("kinvela-gui-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path disk_ = root_ / "disk";
  fs::path home_ = root_ / "home";
  test::ScriptedDialogs boxes_;
  std::optional<ProgramGroup> group_;
  // Declared last so that it is destroyed first, while the group and the boxes it was given still
  // exist.
  std::optional<MainWinDialog> dialog_;
};

TEST_F(MainWinDialogTest, ShowsItsTextsEditAndButtons) {
  MainWinDialog& dialog = open();
  EXPECT_EQ(dialog.windowTitle(), "Installation of Kinvela");
  auto* edit = qobject_cast<QLineEdit*>(dialog.control(103));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), q(home_ / "kinvel"));
  EXPECT_EQ(edit->maxLength(), 69);
  auto* continueButton = qobject_cast<QPushButton*>(dialog.control(101));
  auto* exitButton = qobject_cast<QPushButton*>(dialog.control(102));
  ASSERT_TRUE(continueButton && exitButton);
  EXPECT_EQ(continueButton->text(), "&Continue");
  EXPECT_TRUE(continueButton->isDefault());
  EXPECT_EQ(exitButton->text(), "&Exit");
  test::saveScreenshot(dialog, QStringLiteral("MainWinDialog"));
}

TEST_F(MainWinDialogTest, ALongHomeFolderDoesNotCutTheDefault) {
  // The default becomes 6 + 80 + 7 = 93 characters, well past the 69 that the edit accepts as its
  // maximum length. The whole path must still be shown.
  const QString home = "/home/" + QString(80, 'a');
  group_.emplace(MenuFolders{root_ / "data", root_ / "config"});
  // Built directly, since open() would pass the short home_ instead.
  MainWinDialog dialog(q(disk_), home, *group_, boxes_);
  EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.control(103))->text(), home + "/kinvel");
}

TEST_F(MainWinDialogTest, ContinueInstallsAndPutsTheProgramIntoTheMenu) {
  open();
  click(101);
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_EQ(boxes_.messages[0].text, "Kinvela II is now installed");
  EXPECT_EQ(boxes_.messages[0].caption, "Installation");
  EXPECT_EQ(boxes_.beeps, 1);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(fs::is_regular_file(home_ / "kinvel/kinvel2"));
  EXPECT_TRUE(fs::is_regular_file(home_ / "kinvel/KINVELEN.HLP"));
  // The installer lies on the same disk but is not part of what gets installed.
  EXPECT_FALSE(fs::exists(home_ / "kinvel/kinvinst"));
  const fs::perms viewer = fs::status(home_ / "kinvel/kinvhelp").permissions();
  EXPECT_NE(viewer & fs::perms::owner_exec, fs::perms::none) << "the help viewer is a program too";
  std::ifstream entry(root_ / "data/applications/kinvela-kinvela-ii.desktop");
  const std::string text{std::istreambuf_iterator<char>(entry), std::istreambuf_iterator<char>()};
  // The line breaks on both sides make this match a whole line. The icon is named without folder
  // or extension, and the name must equal that of the PNG file checked below.
  EXPECT_NE(text.find("\nIcon=kinvela-kinvel2\n"), std::string::npos) << text;
  EXPECT_TRUE(fs::is_regular_file(root_ / "data/icons/hicolor/32x32/apps/kinvela-kinvel2.png"));
}

TEST_F(MainWinDialogTest, ATypedTildeStandsForTheHomeFolderAndEnterContinues) {
  open();
  type("~/genealogy");
  // Enter reaches Continue from the edit because Continue is the default button.
  QTest::keyClick(dialog_->control(MainWinDialog::kDestinationEdit), Qt::Key_Return);
  EXPECT_TRUE(fs::is_regular_file(home_ / "genealogy/kinvel2"));
}

TEST_F(MainWinDialogTest, ExitCopiesNothing) {
  open();
  click(102);
  EXPECT_TRUE(boxes_.messages.empty());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(fs::exists(home_ / "kinvel"));
  // SetUp does not create this folder, so finding it would mean that the menu had been touched.
  EXPECT_FALSE(fs::exists(root_ / "data"));
}

TEST_F(MainWinDialogTest, EscapeLeavesLikeExit) {
  open();
  QTest::keyClick(dialog_->control(MainWinDialog::kDestinationEdit), Qt::Key_Escape);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(boxes_.messages.empty());
  EXPECT_FALSE(fs::exists(home_ / "kinvel"));
}

TEST_F(MainWinDialogTest, WithoutAMenuEachCommandSaysLinkFailed) {
  // A regular file in the place of a folder makes creating anything below it fail, whatever rights
  // the test runs with.
  writeFile(root_ / "blocked", bytesOf("a file where the menu folder should be"));
  open(MenuFolders{root_ / "blocked", root_ / "config"});
  click(101);
  // The two notes come before the closing message: a failed menu command does not stop the
  // installation, and the program is still copied.
  EXPECT_EQ(texts(), (std::vector<std::string>{"Note: Link failed", "Note: Link failed",
                                               "Installation: Kinvela II is now installed"}));
  EXPECT_EQ(boxes_.beeps, 1) << "only the last message beeps";
  EXPECT_TRUE(fs::is_regular_file(home_ / "kinvel/kinvel2"));
}

TEST_F(MainWinDialogTest, ADamagedFileIsNamedAndNotCalledInstalled) {
  // These 9 bytes are the SZDD signature and the mode letter, so the file ends inside its 14-byte
  // header. The literal is split because an A directly after \x33 would be read as one more hex
  // digit.
  writeFile(disk_ / "KINVELEN.HL_", bytesOf("SZDD\x88\xF0\x27\x33"
                                            "A"));
  open();
  click(101);
  ASSERT_EQ(boxes_.messages.size(), 1u);
  EXPECT_TRUE(boxes_.messages[0].text.startsWith(
      "These files could not be installed:\nKINVELEN.HL_ (damaged"))
      << boxes_.messages[0].text.toStdString();
  EXPECT_TRUE(dialog_->isVisible()) << "the user may try again or leave";
  EXPECT_FALSE(fs::exists(home_ / "kinvel/KINVELEN.HLP"));
  // One bad file does not hold back the menu entry, unlike a destination folder that cannot be
  // made.
  EXPECT_TRUE(fs::is_regular_file(root_ / "data/applications/kinvela-kinvela-ii.desktop"));
}

TEST_F(MainWinDialogTest, AFolderThatCannotBeMadeIsReported) {
  open();
  // The parent folders are missing too, whereas the default destination lies directly in the
  // existing home_.
  type(q(root_ / "no/such/folder"));
  click(101);
  EXPECT_EQ(texts(), (std::vector<std::string>{"Installation: The folder " +
                                               (root_ / "no/such/folder").string() +
                                               " cannot be created."}));
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_FALSE(fs::exists(root_ / "data/applications/kinvela-kinvela-ii.desktop"));
}

}  // namespace
}  // namespace kinvela
