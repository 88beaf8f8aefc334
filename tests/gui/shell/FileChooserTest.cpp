#include "gui/shell/FileChooser.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "GuiTestSupport.h"
#include "gui/look/Edit3D.h"
#include "gui/look/Static3D.h"
#include "gui/shell/FileDialogs.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// A folder with databases in mixed case, other files, a subfolder and hidden entries.
class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"FAMILY.GEN", "b.gen", "A.Gen", "notes.txt", ".hidden.GEN"})
      folder_.write(QString::fromLatin1(name));
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("sub")));
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral(".cache")));
    folder_.write(QStringLiteral("sub/inner.GEN"));
  }

  static QListWidget& list(QWidget& dialog, int id) {
    return *qobject_cast<QListWidget*>(findControl(dialog, id));
  }
  static QString nameText(QWidget& dialog) {
    return qobject_cast<QLineEdit*>(findControl(dialog, FileChooser::kNameEdit))->text();
  }
  static QString folderText(QWidget& dialog) {
    return qobject_cast<Static3D*>(findControl(dialog, FileChooser::kFolderText))->text();
  }
  static void showAndWait(QWidget& dialog) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  }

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
  EXPECT_EQ(test::itemsOf(list(dialog, 880)),
            (QStringList{"A.Gen", "b.gen", "FAMILY.GEN"}));

  const QStringList folders = test::itemsOf(list(dialog, 881));
  for (const char* entry : {"[..]", "[sub]", "[-/-]", "notes.txt", "FAMILY.GEN"})
    EXPECT_TRUE(folders.contains(QString::fromLatin1(entry))) << entry;
  EXPECT_TRUE(folders.contains(QStringLiteral("[-") + QDir::homePath() + QStringLiteral("-]")));
  EXPECT_FALSE(folders.contains(QStringLiteral("[.cache]")));
  EXPECT_FALSE(folders.contains(QStringLiteral(".hidden.GEN")));
}

struct TypedName {
  const char* typed;
  QString expected;  // the full path; relative ones lie in the folder
  bool closes;
};

TEST_F(FileChooserTest, OkMakesTheFullPathAndRefusesWildcards) {
  const TypedName rows[] = {
      {"family", "family.GEN", true},            // the mask's extension is added
      {"family.ged", "family.ged", true},        // an extension of its own stays
      {"sub/x", "sub/x.GEN", true},              // a relative folder is kept
      {"/elsewhere/abs.gen", "/elsewhere/abs.gen", true},  // an absolute path stands
      {"*.GEN", "*.GEN", false},                 // a wildcard: beep, the dialog stays
      {"a*", "a*.GEN", false},
  };
  for (const TypedName& row : rows) {
    SCOPED_TRACE(row.typed);
    FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
    showAndWait(dialog);
    const int beeps = dialogs_.beeps;
    test::typeInto(dialog, FileChooser::kNameEdit, QString::fromLatin1(row.typed));
    test::clickControl(dialog, FileNameDialog::kOkButton);

    const QString expected = row.expected.startsWith(u'/') ? row.expected : folder_.file(row.expected);
    EXPECT_EQ(dialog.result(), expected);
    EXPECT_EQ(dialog.isVisible(), !row.closes);
    EXPECT_EQ(dialogs_.beeps - beeps, row.closes ? 0 : 1);
    if (row.closes) {
      EXPECT_EQ(dialog.QDialog::result(), 1);
    }
  }
}

TEST_F(FileChooserTest, FileListFillsTheNameAndDoubleClickIsOk) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  test::clickItem(list(dialog, 880), QStringLiteral("b.gen"));
  EXPECT_EQ(nameText(dialog), QStringLiteral("b.gen"));

  test::doubleClickItem(list(dialog, 880), QStringLiteral("A.Gen"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.QDialog::result(), 1);
  EXPECT_EQ(dialog.result(), folder_.file(QStringLiteral("A.Gen")));
}

TEST_F(FileChooserTest, FolderListWalksIntoSubfoldersUpAndToTheRoots) {
  FileOpenDialog dialog(QStringLiteral("*.GEN"), dialogs_);
  showAndWait(dialog);
  QListWidget& folders = list(dialog, 881);

  test::clickItem(folders, QStringLiteral("[sub]"));
  EXPECT_EQ(nameText(dialog), QStringLiteral("sub/*.GEN"));
  test::doubleClickItem(folders, QStringLiteral("[sub]"));
  EXPECT_EQ(folderText(dialog), folder_.file(QStringLiteral("sub")));
  EXPECT_EQ(QDir::currentPath(), folder_.file(QStringLiteral("sub")));
  EXPECT_EQ(test::itemsOf(list(dialog, 880)), QStringList{"inner.GEN"});
  EXPECT_EQ(nameText(dialog), QStringLiteral("*.GEN"));
  EXPECT_FALSE(test::itemsOf(folders).contains(QStringLiteral("inner.GEN")));  // folders only now

  test::doubleClickItem(folders, QStringLiteral("[..]"));
  EXPECT_EQ(folderText(dialog), folder_.path());
  EXPECT_FALSE(test::itemsOf(folders).contains(QStringLiteral("notes.txt")));
  EXPECT_TRUE(test::itemsOf(folders).contains(QStringLiteral("[sub]")));

  test::clickItem(folders, QStringLiteral("[-/-]"));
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

  test::doubleClickItem(folders, QStringLiteral("notes.txt"));  // a file of the first listing
  EXPECT_EQ(test::itemsOf(folders), before);
  ASSERT_TRUE(QDir(folder_.file(QStringLiteral("sub"))).removeRecursively());
  test::doubleClickItem(folders, QStringLiteral("[sub]"));  // gone since it was listed
  EXPECT_EQ(test::itemsOf(folders), before);
  EXPECT_EQ(folderText(dialog), folder_.path());
  EXPECT_EQ(QDir::currentPath(), folder_.path());
}

TEST_F(FileChooserTest, SaveDialogStartsWithTheBareNameAndNoFileList) {
  FileSaveDialog dialog(QStringLiteral("/some/where/FAMILY.GEN"), dialogs_);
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

TEST_F(FileChooserTest, DialogFunctionsGiveThePathOnOkOnly) {
  QString buffer = QStringLiteral("*.GEN");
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
  EXPECT_EQ(saveFileDialog(nullptr, buffer, dialogs_), 2);
  EXPECT_EQ(buffer, QStringLiteral("/a/b/OLD.GEN"));
}

}  // namespace
}  // namespace kinvela
