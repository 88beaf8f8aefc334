/*
 * Checks the dialogs for opening and saving a file: how typed names, list clicks and keys become a
 * full path, a change of folder or a refusal. Each test works in a temporary current folder filled
 * by the fixture, shows a dialog there, drives its controls and reads back the name field, the
 * folder label, the lists and the result. The dialogs also change the current folder of the
 * process, so several tests compare that too. Beeps are counted by the scripted dialogs, and modal
 * dialogs are answered by handlers set up before they open.
 */
#include "gui/shell/FileChooser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "GuiTestSupport.h"
#include "gui/look/Edit3D.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/PathLabel.h"
#include "gui/shell/PromptDialogs.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// A folder with databases in mixed case, other files, a subfolder and hidden entries.
class FileChooserTest : public ::testing::Test {
 protected:
  // The three visible databases differ in the case of name and extension, to test both the mask
  // and the sorting. The entry .hidden.GEN fits the mask as well, so its leading dot alone must
  // keep it out, and .cache does the same for the folder list.
  void SetUp() override {
    for (const char* name : {"FAMILY.GEN", "b.gen", "A.Gen", "notes.txt", ".hidden.GEN"})
      folder_.write(QString::fromLatin1(name));
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("sub")));
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral(".cache")));
    folder_.write(QStringLiteral("sub/inner.GEN"));
  }

  // The id must belong to a list control: the cast gives null for another kind of control, and the
  // result is dereferenced unchecked.
  static QListWidget& list(QWidget& dialog, int id) {
    return *qobject_cast<QListWidget*>(findControl(dialog, id));
  }
  static QString nameText(QWidget& dialog) {
    return qobject_cast<QLineEdit*>(findControl(dialog, FileChooser::kNameEdit))->text();
  }
  // The label itself is returned because it knows two texts: text() is the full path, shownText()
  // what fits on the line.
  static PathLabel& folderLabel(QWidget& dialog) {
    return *qobject_cast<PathLabel*>(findControl(dialog, FileChooser::kFolderText));
  }
  static QString folderText(QWidget& dialog) { return folderLabel(dialog).text(); }
  // Returns void because the ASSERT macros can only be used in such functions.
  static void showAndWait(QWidget& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

  // Relative names in the tables below are turned into full paths with this folder, which is also
  // the current one when a test begins.
  test::CurrentFolder folder_;
  test::ScriptedDialogs dialogs_;
};

TEST_F(FileChooserTest, OpenDialogStartsInTheCurrentFolder) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  test::saveScreenshot(dialog, QStringLiteral("FILE_OPEN"));

  EXPECT_EQ(dialog.objectName(), QStringLiteral("FILE_OPEN"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open file"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialog.control(101))->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(dialog.control(100))->text(), QStringLiteral("&Exit"));
  EXPECT_EQ(folderText(dialog), folder_.path());
  EXPECT_EQ(nameText(dialog), QStringLiteral("*.GEN"));
  // Without regard to case, sorted as a list box sorts; hidden files stay out.
  EXPECT_EQ(test::itemsOf(list(dialog, 880)), (QStringList{"A.Gen", "b.gen", "FAMILY.GEN"}));

  // Folders and roots only, from the first filling on.
  QStringList folders = test::itemsOf(list(dialog, 881));
  // The entry for the home folder depends on the account that runs the test, so it is taken out
  // before the fixed entries are compared.
  folders.removeOne(QStringLiteral("[-") + QDir::homePath() + QStringLiteral("-]"));
  // Roots come first, then the way up, then subfolders; the hidden .cache is missing.
  EXPECT_EQ(folders, (QStringList{"[-/-]", "[..]", "[sub]"}));
}

// One text typed into the name field, the path that must come out, and whether Ok then closes the
// dialog.
struct TypedName {
  const char* name;
  const char* typed;
  QString expected;  // the full path; relative ones lie in the folder
  bool closes;
};

void PrintTo(const TypedName& row, std::ostream* os) { *os << '"' << row.typed << '"'; }

class FileChooserOkTest : public FileChooserTest,
                          public ::testing::WithParamInterface<TypedName> {};

// The result is filled in even when the name is refused: "a*" first becomes a*.GEN in the current
// folder, then the wildcard causes one beep and the dialog stays open.
TEST_P(FileChooserOkTest, MakesTheFullPathAndRefusesWildcards) {
  const TypedName& row = GetParam();
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  // Beeps are counted from here, so that those made while the dialog was being set up do not
  // matter.
  const int beeps = dialogs_.beeps;
  test::typeInto(dialog, FileChooser::kNameEdit, QString::fromLatin1(row.typed));
  test::clickControl(dialog, FileNameDialog::kOkButton);

  const QString expected =
      row.expected.startsWith(u'/') ? row.expected : folder_.file(row.expected);
  EXPECT_EQ(dialog.result(), expected);
  EXPECT_EQ(dialog.isVisible(), !row.closes);
  EXPECT_EQ(dialogs_.beeps - beeps, row.closes ? 0 : 1);
  if (row.closes) {
    // The qualified call is needed because the dialog's own result() returns the path and hides
    // the one of QDialog, where 1 means accepted.
    EXPECT_EQ(dialog.QDialog::result(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(TypedNames, FileChooserOkTest,
                         ::testing::Values(
                             // The mask's extension is added; an extension of its own stays.
                             TypedName{"NoExtension", "family", "family.GEN", true},
                             TypedName{"OwnExtension", "family.ged", "family.ged", true},
                             // A relative folder is kept, an absolute path stands.
                             TypedName{"RelativeFolder", "sub/x", "sub/x.GEN", true},
                             TypedName{"AbsolutePath", "/elsewhere/abs.gen", "/elsewhere/abs.gen",
                                       true},
                             // A wildcard: beep, the dialog stays.
                             TypedName{"Wildcard", "*.GEN", "*.GEN", false},
                             TypedName{"WildcardWithoutExtension", "a*", "a*.GEN", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileChooserTest, FileListFillsTheNameAndDoubleClickIsOk) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  test::clickItem(list(dialog, 880), QStringLiteral("b.gen"));
  EXPECT_EQ(nameText(dialog), QStringLiteral("b.gen"));

  // The name field still holds b.gen from the single click; the double click must replace it
  // before accepting, or the wrong path would be returned.
  test::doubleClickItem(list(dialog, 880), QStringLiteral("A.Gen"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.QDialog::result(), 1);
  EXPECT_EQ(dialog.result(), folder_.file(QStringLiteral("A.Gen")));
}

// A single click merely writes the folder and the mask into the name field. The double click
// enters the folder, which updates the label, the current folder and both lists, and puts the bare
// mask back.
TEST_F(FileChooserTest, FolderListWalksIntoSubfoldersUpAndToTheRoots) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  QListWidget& folders = list(dialog, 881);

  test::clickItem(folders, QStringLiteral("[sub]"));
  EXPECT_EQ(nameText(dialog), QStringLiteral("sub/*.GEN"));
  test::doubleClickItem(folders, QStringLiteral("[sub]"));
  EXPECT_EQ(folderText(dialog), folder_.file(QStringLiteral("sub")));
  EXPECT_EQ(QDir::currentPath(), folder_.file(QStringLiteral("sub")));
  // The mask survives the change of folder and is applied to the new one, which holds just this
  // file.
  EXPECT_EQ(test::itemsOf(list(dialog, 880)), QStringList{"inner.GEN"});
  EXPECT_EQ(nameText(dialog), QStringLiteral("*.GEN"));
  EXPECT_FALSE(test::itemsOf(folders).contains(QStringLiteral("inner.GEN")));  // folders only now

  test::doubleClickItem(folders, QStringLiteral("[..]"));
  EXPECT_EQ(folderText(dialog), folder_.path());
  EXPECT_FALSE(test::itemsOf(folders).contains(QStringLiteral("notes.txt")));
  EXPECT_TRUE(test::itemsOf(folders).contains(QStringLiteral("[sub]")));

  test::clickItem(folders, QStringLiteral("[-/-]"));
  // The root already ends in a slash, so the mask follows it directly and not after a second one.
  EXPECT_EQ(nameText(dialog), QStringLiteral("/*.GEN"));
  test::doubleClickItem(folders, QStringLiteral("[-/-]"));
  EXPECT_EQ(folderText(dialog), QStringLiteral("/"));
  EXPECT_FALSE(test::itemsOf(folders).contains(QStringLiteral("[..]")));  // nothing above the root

  // From the root a typed name is /name.
  test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("x"));
  test::clickControl(dialog, FileNameDialog::kOkButton);
  EXPECT_EQ(dialog.result(), QStringLiteral("/x.GEN"));
}

TEST_F(FileChooserTest, EntriesThatCannotBeEnteredKeepTheLists) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  QListWidget& folders = list(dialog, 881);
  const QStringList before = test::itemsOf(folders);

  // The folder is deleted behind the dialog's back, so its list still offers an entry that can no
  // longer be entered.
  ASSERT_TRUE(QDir(folder_.file(QStringLiteral("sub"))).removeRecursively());
  test::doubleClickItem(folders, QStringLiteral("[sub]"));  // gone since it was listed
  // The lists are not refilled after the failure, so even the stale "[sub]" remains, and neither
  // the label nor the current folder has moved.
  EXPECT_EQ(test::itemsOf(folders), before);
  EXPECT_EQ(folderText(dialog), folder_.path());
  EXPECT_EQ(QDir::currentPath(), folder_.path());
}

// The given path lies in a folder outside the test's own. Its last part alone goes into the name
// field, and the result is built on the current folder, not on /some/where.
TEST_F(FileChooserTest, SaveDialogStartsWithTheBareNameAndNoFileList) {
  FileSaveDialog dialog(QStringLiteral("/some/where/FAMILY.GEN"), true, dialogs_);
  showAndWait(dialog);
  test::saveScreenshot(dialog, QStringLiteral("FILE_SAVE"));

  EXPECT_EQ(dialog.objectName(), QStringLiteral("FILE_SAVE"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save file as..."));
  EXPECT_EQ(nameText(dialog), QStringLiteral("FAMILY.GEN"));
  EXPECT_FALSE(list(dialog, 880).isVisible());
  EXPECT_FALSE(list(dialog, 880).isEnabled());

  test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("new"));
  test::clickControl(dialog, FileNameDialog::kOkButton);
  EXPECT_EQ(dialog.result(), folder_.file(QStringLiteral("new.GEN")));
}

// The buffer carries the initial name in and the chosen path out. Ok returns 1 and writes the
// path; Exit returns 2 and leaves the buffer untouched, although another name had been typed by
// then.
TEST_F(FileChooserTest, DialogFunctionsGiveThePathOnOkOnly) {
  QString buffer = QStringLiteral("*.GEN");
  // The handler has to be in place before openFileDialog is called, since that call does not
  // return until the dialog is closed.
  test::whenDialogOpens(QStringLiteral("FILE_OPEN"), [](QWidget& dialog) {
    test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("family"));
    test::clickControl(dialog, FileNameDialog::kOkButton);
  });
  EXPECT_EQ(openFileDialog(nullptr, buffer, dialogs_), 1);
  EXPECT_EQ(buffer, folder_.file(QStringLiteral("family.GEN")));

  buffer = QStringLiteral("/a/b/OLD.GEN");
  test::whenDialogOpens(QStringLiteral("FILE_SAVE"), [](QWidget& dialog) {
    test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("other"));
    test::clickControl(dialog, FileNameDialog::kExitButton);
  });
  EXPECT_EQ(saveFileDialog(nullptr, buffer, true, dialogs_), 2);
  EXPECT_EQ(buffer, QStringLiteral("/a/b/OLD.GEN"));
}

TEST_F(FileChooserTest, EnterInTheFolderListChangesIntoTheFolder) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  QListWidget& folders = list(dialog, 881);

  test::clickItem(folders, QStringLiteral("[sub]"));
  QTest::keyClick(&folders, Qt::Key_Return);
  EXPECT_EQ(folderText(dialog), folder_.file(QStringLiteral("sub")));
  EXPECT_EQ(test::itemsOf(list(dialog, 880)), QStringList{"inner.GEN"});

  // From the keyboard alone: the first key only selects an entry; "[..]" sorts below the
  // roots.
  folders.setFocus();
  QTest::keyClick(&folders, Qt::Key_Down);
  // The folder sub has no subfolders of its own, so "[..]" is the last entry there and End reaches
  // it.
  QTest::keyClick(&folders, Qt::Key_End);
  ASSERT_NE(folders.currentItem(), nullptr);
  EXPECT_EQ(folders.currentItem()->text(), QStringLiteral("[..]"));
  // Key_Enter is the key on the number pad and Key_Return, used above, the main one; both must
  // change the folder.
  QTest::keyClick(&folders, Qt::Key_Enter);
  EXPECT_EQ(folderText(dialog), folder_.path());

  EXPECT_TRUE(dialog.isVisible());  // the default button did not take the Enter
  EXPECT_EQ(dialogs_.beeps, 0);
}

// Tabbing from the name on to the buttons passes through both lists; only a row the user
// selects may replace the typed name.
TEST_F(FileChooserTest, TabbingThroughTheListsKeepsTheTypedName) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  // A widget has the keyboard focus only while its window is active, so hasFocus() below depends
  // on this.
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("mine.ged"));

  for (int id : {FileChooser::kFileList, FileChooser::kFolderList}) {
    QListWidget& entries = list(dialog, id);
    entries.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(entries.hasFocus());
    // Qt makes the first row current when a list without a current row gets the focus, but does
    // not select it here. Filling the name on a change of the current row would overwrite
    // mine.ged; it has to follow the selection.
    EXPECT_EQ(entries.currentRow(), 0) << id << ": the focus made the first row current";
    EXPECT_EQ(nameText(dialog), QStringLiteral("mine.ged")) << id;
  }
  test::clickControl(dialog, FileNameDialog::kOkButton);
  EXPECT_EQ(dialog.result(), folder_.file(QStringLiteral("mine.ged")));

  // Space selects the current row, which then gives its name.
  FileOpenDialog again(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(again);
  QApplication::setActiveWindow(&again);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
  QListWidget& files = list(again, FileChooser::kFileList);
  files.setFocus(Qt::TabFocusReason);
  // Row 0 became current with the focus, and in sorted order that is A.Gen.
  QTest::keyClick(&files, Qt::Key_Space);
  EXPECT_EQ(nameText(again), QStringLiteral("A.Gen"));
}

// The dialog that opens: the save dialog when true, else the open dialog.
std::string dialogName(bool save) { return save ? "Save" : "Open"; }

// A folder typed in place of a file name, and the folder, relative to the test's own, where the
// dialog must end up.
struct TypedFolder {
  const char* name;
  const char* typed;
  const char* folder;  // "" for the test's folder itself
};

void PrintTo(const TypedFolder& row, std::ostream* os) { *os << '"' << row.typed << '"'; }

// The bool picks the save dialog or the open dialog, so both go through the same rows.
class FileChooserTypedFolderTest
    : public FileChooserTest,
      public ::testing::WithParamInterface<std::tuple<bool, TypedFolder>> {};

// When the typed text names a folder, Ok enters it and gives no path: the dialog stays open,
// silently, and the name field returns to what it held at the start.
TEST_P(FileChooserTypedFolderTest, ChangesIntoTheFolder) {
  const auto& [save, row] = GetParam();
  // For ".." the test starts one level lower, so that going up ends in the test's folder. The
  // comparison with a QString looks at the characters, not at the pointers. The current folder
  // must be set before the dialog is made, as the dialog starts there.
  QDir::setCurrent(row.typed == QStringLiteral("..") ? folder_.file(QStringLiteral("sub"))
                                                     : folder_.path());
  std::unique_ptr<FileNameDialog> dialog;
  if (save)
    dialog = std::make_unique<FileSaveDialog>(folder_.file(QStringLiteral("FAMILY.GEN")), true,
                                              dialogs_);
  else
    dialog = std::make_unique<FileOpenDialog>(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(*dialog);
  // This is "*.GEN" in the open dialog but FAMILY.GEN in the save dialog, so the starting text is
  // remembered instead of being written out.
  const QString mask = nameText(*dialog);
  test::typeInto(*dialog, FileChooser::kNameEdit, QString::fromUtf8(row.typed));
  test::clickControl(*dialog, FileNameDialog::kOkButton);

  const QString expected =
      *row.folder ? folder_.file(QString::fromUtf8(row.folder)) : folder_.path();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(folderText(*dialog), expected);
  EXPECT_EQ(QDir::currentPath(), expected);
  EXPECT_EQ(nameText(*dialog), mask);
  EXPECT_EQ(dialogs_.beeps, 0);
}

// Two dialogs times four rows make eight tests, with names such as Save_Up and Open_Subfolder.
INSTANTIATE_TEST_SUITE_P(
    TypedFolders, FileChooserTypedFolderTest,
    ::testing::Combine(::testing::Bool(),
                       ::testing::Values(TypedFolder{"Subfolder", "sub", "sub"},
                                         TypedFolder{"SubfolderWithSlash", "sub/", "sub"},
                                         TypedFolder{"Up", "..", ""},
                                         TypedFolder{"Nothing", "", ""})),
    [](const auto& info) {
      return dialogName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

TEST_F(FileChooserTest, ATypedAbsoluteFolderPathChangesIntoTheFolder) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  // Without the folder check this would count as a file name without extension and give sub.GEN.
  test::typeInto(dialog, FileChooser::kNameEdit, folder_.file(QStringLiteral("sub")));
  test::clickControl(dialog, FileNameDialog::kOkButton);
  EXPECT_EQ(folderText(dialog), folder_.file(QStringLiteral("sub")));
}

class FileChooserLongPathTest : public FileChooserTest,
                                public ::testing::WithParamInterface<bool> {};

// The label keeps the whole path as its text and shortens just what it paints. The start and the
// last folder must stay readable, with the ellipsis between them.
TEST_P(FileChooserLongPathTest, ShowsOnOneLineShortenedInTheMiddle) {
  const bool save = GetParam();
  const QString deep =
      folder_.path() + QStringLiteral(
                           "/the family archive of the Jensen and M\u00F8ller families"
                           "/kept since 1987 on the old machine/\u6F22\u5B57 \u0133 copies");
  // The folder must really exist, because the dialog takes its path from the current folder and
  // setCurrent fails for a missing one.
  ASSERT_TRUE(QDir().mkpath(deep));
  QDir::setCurrent(deep);
  std::unique_ptr<FileNameDialog> dialog;
  if (save)
    dialog = std::make_unique<FileSaveDialog>(deep + QStringLiteral("/FAMILY.GEN"), true, dialogs_);
  else
    dialog = std::make_unique<FileOpenDialog>(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(*dialog);
  test::saveScreenshot(*dialog, save ? QStringLiteral("FILE_SAVE-long-path")
                                     : QStringLiteral("FILE_OPEN-long-path"));

  const PathLabel& label = folderLabel(*dialog);
  EXPECT_EQ(label.text(), deep);
  const QString shown = label.shownText();
  // U+2026 is the single ellipsis character, not three dots.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith(folder_.path().left(4))) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("\u6F22\u5B57 \u0133 copies"))) << shown.toStdString();
  EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(shown), label.width());
  // A label that wrapped the path would need at least two line heights.
  EXPECT_LT(label.height(), 2 * QFontMetrics(label.font()).height());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileChooserLongPathTest, ::testing::Bool(),
                         [](const auto& info) { return dialogName(info.param); });

// With notAsked no question may appear; the others are the ways in which the user leaves the
// question.
enum class Answer { notAsked, yes, no, escape };

struct SaveOnto {
  const char* name;
  const char* typed;
  Answer answer;
  bool closes;
};

void PrintTo(const SaveOnto& row, std::ostream* os) { *os << row.name; }

class FileChooserSaveOntoTest : public FileChooserTest,
                                public ::testing::WithParamInterface<SaveOnto> {};

// FAMILY.GEN is the open database's file; b.gen is another.
TEST_P(FileChooserSaveOntoTest, AnotherExistingFileAsksFirst) {
  const SaveOnto& row = GetParam();
  FileSaveDialog dialog(folder_.file(QStringLiteral("FAMILY.GEN")), true, dialogs_);
  showAndWait(dialog);
  test::typeInto(dialog, FileChooser::kNameEdit, QString::fromLatin1(row.typed));
  bool asked = false;
  // The timer belongs to the dialog: when no question comes, the test ends sooner, the dialog is
  // destroyed and the timer goes with it. An unexpected question would otherwise block the click
  // on Ok for good.
  if (row.answer == Answer::notAsked) {
    // A question that should not come is answered, so the test goes on to fail.
    QTimer::singleShot(1000, &dialog, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "asked " << modal->objectName().toStdString();
        modal->close();
      }
    });
  } else {
    // The handler is set up before Ok is clicked, because the click does not return while the
    // question is open. It sets asked, so a question that never came is noticed afterwards.
    test::whenDialogOpens(QStringLiteral("REPLACEQUESTION"), [&](QWidget& question) {
      asked = true;
      if (row.answer == Answer::no)
        test::saveScreenshot(question, QStringLiteral("REPLACEQUESTION"));
      EXPECT_EQ(question.windowTitle(), QStringLiteral("File already exists !"));
      EXPECT_EQ(
          qobject_cast<PathLabel*>(findControl(question, ReplaceQuestionDialog::kPath))->text(),
          folder_.file(QStringLiteral("b.gen")));
      // The focus starts on No, so that pressing Enter without reading does not replace the file.
      EXPECT_EQ(question.focusWidget(), findControl(question, ReplaceQuestionDialog::kNo));
      if (row.answer == Answer::escape)
        QTest::keyClick(&question, Qt::Key_Escape);
      else
        test::clickControl(question, row.answer == Answer::yes ? ReplaceQuestionDialog::kYes
                                                               : ReplaceQuestionDialog::kNo);
    });
  }
  test::clickControl(dialog, FileNameDialog::kOkButton);

  EXPECT_EQ(asked, row.answer != Answer::notAsked);
  EXPECT_EQ(dialog.isVisible(), !row.closes);
  if (row.closes) {
    EXPECT_EQ(dialog.QDialog::result(), 1);
  }
  // Being asked, or answering No, is not an error and makes no sound, unlike a wildcard.
  EXPECT_EQ(dialogs_.beeps, 0);
}

// FAMILY.GEN exists too, but it is the path the dialog was opened with, so saving onto it needs no
// question. The name "new" becomes new.GEN, which does not exist. For b.gen, No and Escape have
// the same effect.
INSTANTIATE_TEST_SUITE_P(
    Names, FileChooserSaveOntoTest,
    ::testing::Values(SaveOnto{"ANewName", "new", Answer::notAsked, true},
                      SaveOnto{"TheOpenFile", "FAMILY.GEN", Answer::notAsked, true},
                      SaveOnto{"AnotherFileNo", "b.gen", Answer::no, false},
                      SaveOnto{"AnotherFileEscape", "b.gen", Answer::escape, false},
                      SaveOnto{"AnotherFileYes", "b.gen", Answer::yes, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
