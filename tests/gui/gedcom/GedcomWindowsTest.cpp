// The GEDCOM windows driven by control id through the main window's File menu commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/database/ProfileFile.h"
#include "core/database/SampleDatabase.h"
#include "core/gedcom/GedcomExport.h"
#include "core/gedcom/GedcomImport.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonRowView.h"
#include "gui/gedcom/ExportDialog.h"
#include "gui/gedcom/ImportDialog.h"
#include "gui/gedcom/ImportStatusWindow.h"
#include "gui/look/Edit3D.h"
#include "gui/look/ProgressMeter.h"
#include "gui/look/Radio3D.h"
#include "gui/platform/QtText.h"
#include "gui/shell/FileChooser.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/PromptDialogs.h"
#include "shell/ProgramTest.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// The command numbers given to runCommand: 1105 opens IMPORT_SELECT and 1106 opens EXPORT_SELECT.
constexpr int kImport = 1105;
constexpr int kExport = 1106;

// A file that cannot be opened gives an empty array, just like an empty file, so a test that needs
// content has to check for it before comparing.
QByteArray bytesOf(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Drives the dialogs of a real main window. start() has to come first, because the helpers that
// open files or run commands reach through window_. exportAs() and importFile() queue the work to
// be done in the dialog and then run the menu command, which returns when the modal dialog has
// closed, so a test can check messages, files and database on the next line.
class GedcomWindowsTest : public test::ProgramTest {
 protected:
  MainWindow& start() {
    window_ = std::make_unique<MainWindow>(app_);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }
  Database& database() { return window_->database(); }

  // A small database of four generations, written as the open file "family.gen".
  void openFamily() {
    Database& db = database();
    // The assignment replaces the whole content of the window's database, the name included, so
    // the file name has to be set after it. The window goes on using the same object.
    db = makeSampleDatabase(SampleDatabaseOptions{.personCount = 60, .seed = 3});
    db.fileName = fileNameOf(folder_.file(QStringLiteral("family.gen")));
    db.hasFileName = true;
    // The result is true when writing failed. The file must really be on disk, since one test
    // compares its bytes before and after an export.
    ASSERT_FALSE(writeDatabase(db, db.fileName));
  }

  // Runs Export with the name typed, the include mode and (for modes 2-6) the person.
  void exportAs(const QString& name, int mode, int person) {
    test::whenDialogOpens(QStringLiteral("EXPORT_SELECT"), [=](QWidget& dialog) {
      test::typeInto(dialog, FileChooser::kNameEdit, name);
      // The include buttons have consecutive ids, so adding the mode to the group's first id gives
      // the button to click.
      qobject_cast<Radio3D*>(findControl(dialog, ExportDialog::kIncludeGroup + mode))->click();
      // Zero means that no person is picked, which is right for a full export and is also how the
      // missing-person message is provoked.
      if (person != 0) selectPerson(dialog, person);
      test::clickControl(dialog, ExportDialog::kOk);
      // Exit follows OK in each run, so the modal command can also return when OK refused to
      // export.
      test::clickControl(dialog, ExportDialog::kExit);
    });
    window_->runCommand(kExport);
  }

  // Tries the rows one by one, making each the shown row and reading back which person that
  // selects, so nothing is assumed about how the list is sorted. It returns with the wanted row
  // still selected.
  static void selectPerson(QWidget& dialog, int number) {
    auto* combo = qobject_cast<PersonComboBox*>(findControl(dialog, ExportDialog::kPersonCombo));
    ASSERT_NE(combo, nullptr);
    const int rows = combo->list()->model()->rowCount();
    for (int row = 0; row < rows; ++row) {
      combo->list()->showRow(row);
      // A row may give no person, so the pointer is tested before its number is read.
      if (combo->selectedPerson() && combo->selectedPerson()->number() == number) return;
    }
    // This records a failure without stopping, so the dialog is still worked through and closed
    // instead of staying open.
    ADD_FAILURE() << "no row for person " << number;
  }

  // Runs Import of the file named (in the start folder) as a new database or added.
  void importFile(const QString& name, bool createNew) {
    // Only OK is clicked here, without an Exit after it, so the import relies on OK to end the
    // dialog.
    test::whenDialogOpens(QStringLiteral("IMPORT_SELECT"), [=](QWidget& dialog) {
      const int disposition = createNew ? ImportDialog::kCreateNew : ImportDialog::kAddTo;
      qobject_cast<Radio3D*>(findControl(dialog, disposition))->click();
      test::typeInto(dialog, FileChooser::kNameEdit, name);
      test::clickControl(dialog, ImportDialog::kOk);
    });
    window_->runCommand(kImport);
  }

  // Looks the window up anew each time and gives null when there is none, which the tests take as
  // the sign that an import was refused or that the window has gone.
  ImportStatusWindow* statusWindow() const {
    return window_->findChild<ImportStatusWindow*>(QStringLiteral("IMPORT_STATUS"));
  }
  static QString editText(QWidget& window, int id) {
    auto* edit = qobject_cast<Edit3D*>(findControl(window, id));
    // A missing control gives a text with its id instead of a null access, so the failed
    // comparison names the control that was not found.
    return edit ? edit->text() : QStringLiteral("<no edit %1>").arg(id);
  }
  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs_.messages) texts << m.text;
    return texts;
  }
};

struct ExportCase {
  const char* name;
  int mode;
  bool fromPerson;
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class GedcomExportWindow : public GedcomWindowsTest,
                           public testing::WithParamInterface<ExportCase> {};

// The file the dialog writes is the file the core writes for the same database and mode.
TEST_P(GedcomExportWindow, WritesTheBytesOfTheCoreExport) {
  start();
  openFamily();
  // A person with parents and children: the walks of every mode have persons to take.
  int person = 0;
  // Takes the first person in use who has both a parent family and a marriage. Entries can be
  // null, hence the test of p before anything is read from it.
  for (const Person* p : database().persons) {
    if (p && p->isInUse() && p->parentFamily() != 0 && p->marriageCount() > 0) {
      person = p->number();
      break;
    }
  }
  ASSERT_NE(person, 0);
  // Zero stands for no person: exportAs() then picks none, and the core call below gets a null
  // pointer in its place.
  const int start = GetParam().fromPerson ? person : 0;
  exportAs(QStringLiteral("out"), GetParam().mode, start);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Export is now completed")});
  // The name was typed as "out"; the dialog adds the extension.
  const QString written = folder_.file(QStringLiteral("out.ged"));
  // The bytes are read into memory now, because the core export below writes over the same file.
  const QByteArray fromDialog = bytesOf(written);
  ASSERT_FALSE(fromDialog.isEmpty());
  EXPECT_EQ(dialogs_.beeps, 0);

  const auto set = collectExportSet(database(), GetParam().mode,
                                    start ? database().persons.personByNumber(start) : nullptr);
  ASSERT_TRUE(set.has_value());
  // Writing to the same path keeps a difference in file name out of the comparison; only the
  // content can differ.
  ASSERT_FALSE(writeGedcom(fileNameOf(written), *set, window_->profile(), app_.today));
  EXPECT_EQ(fromDialog, bytesOf(written));
  // Only the chosen relatives are written.
  const int records = static_cast<int>(fromDialog.count("@ INDI\r\n"));
  if (GetParam().mode == kIncludeAllPersons) {
    EXPECT_GT(records, 40);
  } else {
    EXPECT_LT(records, 40);
    EXPECT_TRUE(fromDialog.contains(QByteArray("0 @I") + QByteArray::number(person) + "@ INDI"));
  }
}

// The function at the end puts the case name into the test name, so a single mode can be run
// alone, for example with a filter ending in /Ancestors.
INSTANTIATE_TEST_SUITE_P(Modes, GedcomExportWindow,
                         testing::Values(ExportCase{"AllPersons", kIncludeAllPersons, false},
                                         ExportCase{"Ancestors", kIncludeAncestors, true},
                                         ExportCase{"Family", kIncludeFamily, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty database leaves the person list without a row to pick.
TEST_F(GedcomWindowsTest, ExportWithoutAPersonAsksForOneAndWritesNothing) {
  start();
  // openFamily() is not called, so the database is still empty, and the 0 leaves the person
  // unpicked in a mode that needs one.
  exportAs(QStringLiteral("none"), kIncludeAncestors, 0);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("You must first choose a person")});
  EXPECT_FALSE(QFile::exists(folder_.file(QStringLiteral("none.ged"))));
}

// The open database's own file is never the export's output.
TEST_F(GedcomWindowsTest, ExportOntoTheOpenDatabaseIsRefused) {
  start();
  openFamily();
  const QByteArray before = bytesOf(folder_.file(QStringLiteral("family.gen")));
  // The extension is typed out on purpose: "family" alone would become family.ged and miss the
  // open file.
  exportAs(QStringLiteral("family.gen"), kIncludeAllPersons, 0);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("open database")));
  EXPECT_EQ(bytesOf(folder_.file(QStringLiteral("family.gen"))), before);
}

TEST_F(GedcomWindowsTest, ImportOfAnotherProgramsFileMakesTheNewDatabase) {
  start();
  // The file is copied to the test's own folder because importFile() gives the dialog a bare name,
  // and the new database's name is made from the same place.
  QFile::copy(QStringLiteral(KINVELA_TEST_DATA "/gedcom/GrampsUtf8.ged"),
              folder_.file(QStringLiteral("gramps.ged")));
  importFile(QStringLiteral("gramps.ged"), true);
  ImportStatusWindow* status = statusWindow();
  ASSERT_NE(status, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(status));
  test::saveScreenshot(*status, QStringLiteral("IMPORT_STATUS"));
  EXPECT_EQ(editText(*status, ImportStatusWindow::kPersons), QStringLiteral("8"));
  EXPECT_EQ(editText(*status, ImportStatusWindow::kFamilies), QStringLiteral("3"));
  EXPECT_EQ(editText(*status, ImportStatusWindow::kSentBy), QStringLiteral("Ingrid Ærø"));
  // The import makes a new database, so the number of persons in it equals the number imported, 8
  // in both fields.
  EXPECT_EQ(editText(*status, ImportStatusWindow::kPersonsInDatabase), QStringLiteral("8"));
  auto* lines = qobject_cast<QListWidget*>(findControl(*status, ImportStatusWindow::kNotHandledList));
  // The list has one row for each tag that the counter reports as unknown; the check after it
  // makes sure that the two are not equal merely by both being zero.
  EXPECT_EQ(QString::number(lines->count()), editText(*status, ImportStatusWindow::kUnknownTags));
  EXPECT_GT(lines->count(), 0);

  // The core's import of the same file, for comparison.
  Database expected;
  const ImportOutcome core = importGedcom(fileNameOf(folder_.file(QStringLiteral("gramps.ged"))),
                                          expected, window_->profile(), ImportOptions{});
  EXPECT_EQ(database().persons.count(), 8);
  EXPECT_EQ(database().persons.personByNumber(1)->name(), expected.persons.personByNumber(1)->name());
  EXPECT_EQ(editText(*status, ImportStatusWindow::kReplacedCharacters),
            QString::number(core.result.unrepresentable));
  // The new database takes the name of the GEDCOM file with the extension .gen, which the title
  // shows in capitals. It counts as changed because the import has not saved it under that name.
  EXPECT_TRUE(database().hasFileName);
  EXPECT_TRUE(database().databaseChanged);
  EXPECT_EQ(window_->windowTitle(), folder_.file(QStringLiteral("gramps.gen")).toUpper());
  // F1 and the Help button show the window's topic.
  status->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(status));
  // The key goes to the widget with the focus, or to the window itself when none has it, since a
  // null widget cannot receive a key.
  QTest::keyClick(status->focusWidget() ? status->focusWidget() : status, Qt::Key_F1);
  test::clickControl(*status, ImportStatusWindow::kHelp);
  EXPECT_EQ(help_.topics,
            (std::vector<int>{ImportStatusWindow::kHelpContext, ImportStatusWindow::kHelpContext}));
  test::clickControl(*status, ImportStatusWindow::kOk);
  // Processes the pending events, deferred deletions among them, so that the closed window is gone
  // before it is looked for.
  QTest::qWait(0);
  EXPECT_EQ(statusWindow(), nullptr);
}

TEST_F(GedcomWindowsTest, ImportAddedToTheOpenDatabaseNumbersThePersonsAfterItsOwn) {
  start();
  openFamily();
  const int persons = database().persons.count();
  const int families = database().families.count();
  // Cleared after openFamily(), so that the check at the end can only be met by the import setting
  // it.
  database().databaseChanged = false;
  QFile::copy(QStringLiteral(KINVELA_TEST_DATA "/gedcom/GrampsUtf8.ged"),
              folder_.file(QStringLiteral("gramps.ged")));
  importFile(QStringLiteral("gramps.ged"), false);
  ImportStatusWindow* status = statusWindow();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(editText(*status, ImportStatusWindow::kPersonsInDatabase),
            QString::number(persons + 8));
  EXPECT_EQ(editText(*status, ImportStatusWindow::kFamiliesInDatabase),
            QString::number(families + 3));
  // New persons are numbered on from the old count: with 60 persons in the database, the first one
  // added would be number 61.
  const Person* first = database().persons.personByNumber(persons + 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->number(), persons + 1);
  EXPECT_EQ(toQString(first->name()), QStringLiteral("Søren Kierkegaard"));
  // The added persons link only to the added families.
  const Family* firstFamily = database().families.familyByNumber(families + 1);
  ASSERT_NE(firstFamily, nullptr);
  EXPECT_GT(firstFamily->husband(), persons);
  // Adding to a database keeps its name; only an import as a new database takes the name of the
  // GEDCOM file.
  EXPECT_EQ(window_->windowTitle(), folder_.file(QStringLiteral("family.gen")).toUpper());
  EXPECT_TRUE(database().databaseChanged);
}

struct RefusedCase {
  const char* name;
  QByteArray bytes;
  QString message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class GedcomImportRefused : public GedcomWindowsTest,
                            public testing::WithParamInterface<RefusedCase> {};

// An import as a new database would replace the open one, so the file has to be rejected before
// anything is given up. The number of persons, the file name, the changed flag and the title are
// each compared with their state before the attempt.
TEST_P(GedcomImportRefused, LeavesTheOpenDatabaseAndItsName) {
  start();
  openFamily();
  database().databaseChanged = false;
  const int persons = database().persons.count();
  const QString title = window_->windowTitle();
  folder_.write(QStringLiteral("damaged.ged"), GetParam().bytes);
  importFile(QStringLiteral("damaged.ged"), true);
  EXPECT_EQ(shownMessages(), QStringList{GetParam().message});
  EXPECT_EQ(statusWindow(), nullptr);
  EXPECT_EQ(database().persons.count(), persons);
  EXPECT_EQ(database().fileName, fileNameOf(folder_.file(QStringLiteral("family.gen"))));
  EXPECT_FALSE(database().databaseChanged);
  EXPECT_EQ(window_->windowTitle(), title);
}

// The first case has HEAD only after 300 other bytes with no line end among them, which is too
// late to be accepted. The second gives its length of 8 because the bytes contain zeros; without
// it the array would end at the first zero, after two bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, GedcomImportRefused,
    testing::Values(
        RefusedCase{"NoLineEndInItsFirstBytes", QByteArray(300, 'x') + "HEAD\r\n",
                    QStringLiteral("The file is not in GEDCOM-format")},
        RefusedCase{"ADatabaseFile", QByteArray("\xEC\x03\x00\x00\x0A\x00\x05\x00", 8),
                    QStringLiteral("The file is not in GEDCOM-format")}),
    [](const auto& info) { return std::string(info.param.name); });

// A GEDCOM file whose name ends in N would become a new database of its own name: the
// file is refused rather than replaced by the database at the next save.
TEST_F(GedcomWindowsTest, ImportOfAFileThatWouldBeItsOwnDatabaseIsRefused) {
  start();
  // This is a well-formed small GEDCOM file, so the refusal can only be due to its name and not to
  // its content.
  const QByteArray gedcom = "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Hans\r\n0 TRLR\r\n";
  folder_.write(QStringLiteral("hans.gen"), gedcom);
  importFile(QStringLiteral("hans.gen"), true);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].text.contains(QStringLiteral("give another file")))
      << dialogs_.messages[0].text.toStdString();
  EXPECT_EQ(statusWindow(), nullptr);
  EXPECT_EQ(database().persons.count(), 0);
  EXPECT_FALSE(database().hasFileName);
  // The imported file itself must survive, since it carries the very name the new database would
  // have been saved under.
  EXPECT_EQ(bytesOf(folder_.file(QStringLiteral("hans.gen"))), gedcom);
}

// A new database named like an existing file would replace it at the next save: the
// import asks first, and No leaves both the file and the open database as they were.
TEST_F(GedcomWindowsTest, ImportAsANewDatabaseAsksBeforeTakingTheNameOfAnExistingFile) {
  start();
  QFile::copy(QStringLiteral(KINVELA_TEST_DATA "/gedcom/GrampsUtf8.ged"),
              folder_.file(QStringLiteral("gramps.ged")));
  const QByteArray existing = "not to be lost";
  folder_.write(QStringLiteral("gramps.gen"), existing);
  // No has to come first, while the database is still empty: finding 0 persons then proves that
  // nothing was imported. After Yes there would already be 8 from that round.
  for (const int answer : {ReplaceQuestionDialog::kNo, ReplaceQuestionDialog::kYes}) {
    bool asked = false;
    test::whenDialogOpens(QStringLiteral("IMPORT_SELECT"), [&](QWidget& dialog) {
      qobject_cast<Radio3D*>(findControl(dialog, ImportDialog::kCreateNew))->click();
      test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("gramps.ged"));
      // Registered inside the first action and before OK is clicked, because the question opens
      // modally during that click and has to find its answer waiting.
      test::whenDialogOpens(QStringLiteral("REPLACEQUESTION"), [&](QWidget& question) {
        asked = true;
        test::clickControl(question, answer);
      });
      test::clickControl(dialog, ImportDialog::kOk);
    });
    window_->runCommand(kImport);
    EXPECT_TRUE(asked);
    const bool imported = answer == ReplaceQuestionDialog::kYes;
    EXPECT_EQ(database().persons.count(), imported ? 8 : 0);
    EXPECT_EQ(database().hasFileName, imported);
    EXPECT_EQ(statusWindow() != nullptr, imported);
  }
  // Even after Yes the old file keeps its bytes: the import only takes over the name, and the file
  // would be replaced by a later save.
  EXPECT_EQ(bytesOf(folder_.file(QStringLiteral("gramps.gen"))), existing);
}

// The largest file the database holds: the meter's value rises while the import runs.
TEST_F(GedcomWindowsTest, TheProgressMeterRisesDuringALargeImport) {
  start();
  {
    // The inner block frees this large database as soon as it is exported, so that it is not held
    // in memory during the import.
    Database large = makeSampleDatabase(SampleDatabaseOptions{});
    const auto set = collectExportSet(large, kIncludeAllPersons, nullptr);
    ASSERT_FALSE(writeGedcom(fileNameOf(folder_.file(QStringLiteral("large.ged"))), *set,
                             window_->profile(), app_.today));
  }
  std::vector<int> seen;
  QTimer sampler;
  // The meter exists only while the import runs, so it is looked up at each tick. A value is
  // stored only when it differs from the last one, which makes the length of the list the number
  // of changes seen.
  QObject::connect(&sampler, &QTimer::timeout, [&] {
    if (auto* meter = window_->findChild<ProgressMeter*>(QStringLiteral("speedometer"))) {
      if (seen.empty() || seen.back() != meter->percent()) seen.push_back(meter->percent());
      if (seen.size() == 5) test::saveScreenshot(*meter, QStringLiteral("speedometer"));
    }
  });
  // An interval of 0 fires each time the event loop gets to run, so samples are taken during the
  // import only if the import lets events through.
  sampler.start(0);
  importFile(QStringLiteral("large.ged"), true);
  sampler.stop();
  ASSERT_GE(seen.size(), 10u);
  // Repeated values are not stored, so a sorted list means that the value went up at each change
  // and never fell back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(window_->findChild<ProgressMeter*>(), nullptr);
  Database expected;
  importGedcom(fileNameOf(folder_.file(QStringLiteral("large.ged"))), expected, window_->profile(),
               ImportOptions{});
  // Rules out a comparison of two databases that are equal only because both stayed empty or were
  // cut short.
  EXPECT_GT(expected.persons.count(), 16000);
  EXPECT_EQ(database().persons.count(), expected.persons.count());
}

TEST_F(GedcomWindowsTest, DialogsShowTheirControlsAndTheirHelp) {
  start();
  // Only the last part of this path is expected on the button, as "Add to FAMILY.GEN".
  database().fileName = "/data/FAMILY.GEN";
  test::whenDialogOpens(QStringLiteral("IMPORT_SELECT"), [this](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("IMPORT_SELECT"));
    EXPECT_EQ(qobject_cast<Radio3D*>(findControl(dialog, ImportDialog::kAddTo))->text(),
              QStringLiteral("Add to FAMILY.GEN"));
    EXPECT_EQ(qobject_cast<Radio3D*>(findControl(dialog, ImportDialog::kCreateNew))->getCheck(), 1);
    test::clickControl(dialog, ImportDialog::kHelp);
    test::clickControl(dialog, ImportDialog::kExit);
  });
  window_->runCommand(kImport);
  test::whenDialogOpens(QStringLiteral("EXPORT_SELECT"), [this](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("EXPORT_SELECT"));
    EXPECT_FALSE(findControl(dialog, FileChooser::kFileList)->isVisible());
    EXPECT_EQ(qobject_cast<Radio3D*>(findControl(dialog, 111))->getCheck(), 1);
    EXPECT_EQ(qobject_cast<Radio3D*>(findControl(dialog, 116))->text(),
              QStringLiteral("Family (person + spouses + children)"));
    test::clickControl(dialog, ExportDialog::kHelp);
    // Import was left through its Exit button; Escape has to end the export dialog as well, or
    // runCommand would not return.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  window_->runCommand(kExport);
  // The list holds one topic for each click on Help, in the order in which the dialogs were
  // opened.
  EXPECT_EQ(help_.topics, (std::vector<int>{ImportDialog::kHelpContext, ExportDialog::kHelpContext}));
}

}  // namespace
}  // namespace kinvela
