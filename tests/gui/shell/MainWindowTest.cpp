/*
 * Tests the program's main window from the outside: menu and button row, placement, opening and
 * saving databases, the questions asked on the way, and the windows it opens. A test first puts
 * files and a profile into the test folder, then starts the window, and gives commands by menu
 * key, button or command number. Commands that open a modal dialog do not return until it closes,
 * so the handler that answers it is registered beforehand. The results are read from the window's
 * database, the recorded messages and the files on disk.
 */
#include "gui/shell/MainWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <memory>
#include <ostream>
#include <string>

#include "GuiTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/database/ProfileFile.h"
#include "gui/dates/DateConvertDialog.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/look/Check3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/QtText.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/FileChooser.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/GeneralSetupPages.h"
#include "gui/shell/GeneralSetupWindow.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/PathLabel.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/PromptDialogs.h"
#include "gui/shell/ReportPrinter.h"
#include "shell/ProgramTest.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// A file that cannot be opened gives the same empty array as an empty file, so comparing two
// results says something only when the file is known to exist.
QByteArray bytesOf(const QString& file) {
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Path labels have a class of their own, so both kinds are tried. If neither fits, the returned
// text names the id, and the failed comparison then shows which control was wrong.
QString staticText(QWidget& dialog, int id) {
  if (auto* label = qobject_cast<Static3D*>(findControl(dialog, id))) return label->text();
  if (auto* path = qobject_cast<PathLabel*>(findControl(dialog, id))) return path->text();
  return QStringLiteral("<no static %1>").arg(id);
}

// The base supplies the window pointer, the application context, the start folder and the
// recording dialogs and help. Profile and files that matter at start-up have to be written before
// start() is called.
class MainWindowTest : public test::ProgramTest {
 protected:
  // May be called more than once. The new window is built before the old one is destroyed, and
  // references from the earlier call are then no longer valid.
  MainWindow& start() {
    window_ = std::make_unique<MainWindow>(app_);
    window_->show();
    // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns a
    // reference.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    return *window_;
  }

  // A fixture of tests/data copied into the start folder.
  QString copyFixture(const char* fixture, const QString& as) {
    const QString to = folder_.file(as);
    // QFile::copy does not overwrite, so a name already present in the folder fails here.
    EXPECT_TRUE(
        QFile::copy(QStringLiteral(KINVELA_TEST_DATA "/") + QString::fromLatin1(fixture), to));
    return to;
  }

  // Alt+F, then the item's accelerator.
  void fileMenu(Qt::Key accelerator) {
    window_->activateWindow();  // a dialog that closed may have left it inactive
    // The assertions leave this helper only; the calling test goes on after a failure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::AltModifier);
    // The open menu is a window of its own, so the second key is sent to it and not to the main
    // window.
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "Alt+F opened no menu";
    QTest::keyClick(popup, accelerator);
  }

  // Opens a file through the real dialog. With unsaved changes the command asks its save question
  // first, which this helper does not answer, so the changed flag has to be clear.
  void openFile(const QString& name) {
    test::whenDialogOpens(QStringLiteral("FILE_OPEN"), [name](QWidget& dialog) {
      test::typeInto(dialog, FileChooser::kNameEdit, name);
      test::clickControl(dialog, FileNameDialog::kOkButton);
    });
    window_->runCommand(1102);
  }

  // An unsaved person more in the open database.
  void changeDatabase() {
    window_->database().persons.addPerson()->setTextSlot(Person::kNameSlot, "New Person");
    // The person is added directly to the list and not through an editor, so the flag that makes
    // the program ask about saving is set by hand.
    window_->database().databaseChanged = true;
  }

  // Reads the file into a separate database, so the count comes from the disk and not from what
  // the window holds in memory.
  int personsIn(const QString& file) {
    Database read;
    // readDatabase returns a value when something went wrong and none on success.
    EXPECT_FALSE(readDatabase(read, fileNameOf(file)).has_value()) << file.toStdString();
    return read.persons.count();
  }

  void writeProfile(const Profile& profile) {
    ASSERT_FALSE(saveProfile(profile, app_.profileFile));
  }
};

struct MenuRow {
  int id;
  const char* text;
  const char* popup;  // "" for an item on the bar itself
  bool enabled;
};

// The expected menu, checked row by row; the ampersand marks the accelerator that fileMenu()
// relies on, such as E for "&Exit" and A for "Save &As...".
constexpr MenuRow kMenu[] = {
    {1101, "&New", "&File", true},
    {1102, "&Open...", "&File", true},
    {1103, "&Save", "&File", true},
    {1104, "Save &As...", "&File", true},
    {1105, "&Import...", "&File", true},
    {1106, "E&xport...", "&File", true},
    {1107, "&Exit", "&File", true},
    {1401, "&Persons...", "&Data", true},
    {1404, "&Families...", "&Data", true},
    {1402, "&Text search...", "&Data", true},
    {1201, "&Trees", "", true},
    {1301, "&Statistics", "", true},
    {1601, "&Printouts", "", true},
    {1501, "&General setup...", "&Maintenance", true},
    {1502, "&Date-conversion...", "&Maintenance", true},
    {1503, "Data-&validation", "&Maintenance", true},
    {1504, "Data&base information", "&Maintenance", true},
    {1901, "&Index", "&Help", true},
    {1902, "I&ntroduction", "&Help", true},
    {1903, "&About Kinvela", "&Help", true},
};

QString popupOf(QAction& action) {
  // Goes up from the action to its nearest menu or bar. The menu is tested first at each step, and
  // the walk stops there, as a menu may itself belong to the bar. An action on the bar gives an
  // empty string.
  for (QObject* o = action.parent(); o; o = o->parent()) {
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu->title();
    if (qobject_cast<QMenuBar*>(o)) return {};
  }
  return {};
}

TEST_F(MainWindowTest, StartsWithTheMenuTheButtonsAndTheLogo) {
  MainWindow& window = start();
  test::saveScreenshot(window, QStringLiteral("main-window"));

  EXPECT_EQ(window.objectName(), QStringLiteral("kinvwindow"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("NONAME.GEN"));
  QStringList bar;
  for (QAction* a : window.menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar,
            (QStringList{"&File", "&Data", "&Trees", "&Statistics", "&Printouts", "&Maintenance"}));
  // "&Help" is on a second bar in the right corner, which is why the list above ends with
  // "&Maintenance".
  auto* right = qobject_cast<QMenuBar*>(window.menuBar()->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(right, nullptr);
  ASSERT_EQ(right->actions().size(), 1);
  EXPECT_EQ(right->actions().front()->text(), QStringLiteral("&Help"));
}

// Gives GoogleTest a readable form of the row; the test's name is made from the number alone, as
// "&" and blanks are not allowed there.
void PrintTo(const MenuRow& row, std::ostream* out) { *out << row.id << ' ' << row.text; }

class MainWindowMenuTest : public MainWindowTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MainWindowMenuTest, ItemHasItsTextPopupAndState) {
  const MenuRow& row = GetParam();
  QAction* action = start().menuAction(row.id);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), QString::fromLatin1(row.text));
  // For an item on the bar both sides are empty strings, which compare equal.
  EXPECT_EQ(popupOf(*action), QString::fromLatin1(row.popup));
  EXPECT_EQ(action->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(Items, MainWindowMenuTest, ::testing::ValuesIn(kMenu),
                         [](const auto& info) {
                           return "Command" + std::to_string(info.param.id);
                         });

struct ButtonRow {
  int id;
  int command;  // the menu command the button gives
};

void PrintTo(const ButtonRow& row, std::ostream* out) { *out << "button " << row.id; }

class MainWindowButtonTest : public MainWindowTest,
                             public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(MainWindowButtonTest, SitsInTheRowEnabledAsItsCommand) {
  const ButtonRow& row = GetParam();
  MainWindow& window = start();
  QWidget* button = findControl(*window.client(), row.id);
  ASSERT_NE(button, nullptr);
  // Buttons are 60 wide and stand side by side from the left edge: 103 starts at (103 - 101) * 60
  // = 120.
  EXPECT_EQ(button->geometry(), QRect((row.id - 101) * 60, 0, 60, 28));
  // Compared with the state of the menu item and not with a fixed value, so the two ways to give a
  // command cannot drift apart.
  EXPECT_EQ(button->isEnabled(), window.menuAction(row.command)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainWindowButtonTest,
                         ::testing::Values(ButtonRow{101, 1102}, ButtonRow{102, 1103},
                                           ButtonRow{103, 1401}, ButtonRow{104, 1404},
                                           ButtonRow{105, 1402}, ButtonRow{106, 1501},
                                           ButtonRow{107, 1504}, ButtonRow{108, 1901}),
                         [](const auto& info) { return "Button" + std::to_string(info.param.id); });

// Works on sizes alone, without a window. Across, the result is half of what the 405 pixel logo
// leaves: (305 - 405) / 2 = -50, and (600 - 405) / 2 = 97.5, cut to 97. Downwards these rows
// follow half the height less 78: 300 / 2 - 78 = 72.
TEST(MainWindowLogo, SitsCentredBelowTheButtonRow) {
  struct Row {
    QSize client;
    QPoint logo;
  };
  const Row rows[] = {
      {{405, 300}, {0, 72}},    // exactly as wide as the logo
      {{305, 200}, {-50, 22}},  // narrower: cut at both sides
      {{600, 400}, {97, 122}},  // integer division
  };
  for (const Row& row : rows)
    EXPECT_EQ(MainWindow::logoPosition(row.client), row.logo) << row.client.width();
}

TEST_F(MainWindowTest, TakesItsPlacementFromTheProfile) {
  Profile profile;
  profile.windowRects[kMainWindowRect - 1] = {100, 120, 700, 520};
  writeProfile(profile);
  // The profile stores the edges left, top, right and bottom, while QRect takes a size: 700 - 100
  // = 600 wide and 520 - 120 = 400 high.
  EXPECT_EQ(start().geometry(), QRect(100, 120, 600, 400));
}

// The stored rectangle is given by its edges, so a window at (30, 40) of 640 by 480 is expected as
// 30, 40, 670, 520.
struct ExitPlacement {
  const char* name;
  bool maximized;
  WindowRect stored;
};

void PrintTo(const ExitPlacement& row, std::ostream* out) { *out << row.name; }

class MainWindowExitTest : public MainWindowTest,
                           public ::testing::WithParamInterface<ExitPlacement> {};

TEST_P(MainWindowExitTest, FromTheKeyboardSavesTheProfileWithThePlacement) {
  const ExitPlacement& row = GetParam();
  Profile profile;
  profile.windowRects[kMainWindowRect - 1] = {100, 120, 700, 520};
  writeProfile(profile);
  MainWindow& window = start();
  // Moved away from the place in the profile, so the saved file shows whether the new placement
  // was taken over.
  window.setGeometry(30, 40, 640, 480);
  if (row.maximized) window.showMaximized();
  // Lets the events of the move and the maximizing be handled before the window is asked to close.
  QTest::qWait(20);

  fileMenu(Qt::Key_E);
  EXPECT_FALSE(window.isVisible());
  // The profile file has a fixed size; a field added to or dropped from what is written shows up
  // here.
  EXPECT_EQ(QFileInfo(folder_.file(QStringLiteral("knv2prof.dat"))).size(), 371);
  const LoadedProfile saved = loadProfile(app_.profileFile, {});
  EXPECT_EQ(saved.status, LoadedProfile::Status::read);
  // For the maximized window neither the full screen nor the 640 by 480 from just before is
  // stored, but the rectangle the profile had already.
  EXPECT_EQ(saved.profile.windowRects[kMainWindowRect - 1], row.stored);
}

INSTANTIATE_TEST_SUITE_P(Placements, MainWindowExitTest,
                         ::testing::Values(ExitPlacement{"Normal", false, {30, 40, 670, 520}},
                                           // the placement from before stays
                                           ExitPlacement{"Maximized", true, {100, 120, 700, 520}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, StartSaysWhenTheSettingsFileIsDamaged) {
  const QString profileFile = folder_.file(QStringLiteral("knv2prof.dat"));
  // Both an empty file and one with foreign content count as damaged, unlike the other tests,
  // where no file at all gives no message.
  for (const QByteArray& content : {QByteArray(), QByteArray("not a settings file")}) {
    QFile out(profileFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    out.close();
    // The recorder is shared by both rounds, so the message from the first has to go before the
    // second is counted.
    dialogs_.messages.clear();
    MainWindow& window = start();
    ASSERT_EQ(dialogs_.messages.size(), 1u) << content.size() << " bytes";
    EXPECT_EQ(dialogs_.messages[0].text,
              profileFile + QStringLiteral("\n\nThe settings file is damaged: the program starts "
                                           "with its installation settings."));
    // The window still starts, with the values of a freshly made profile.
    EXPECT_EQ(window.profile().useBackup, Profile().useBackup);
  }
}

TEST_F(MainWindowTest, ExitSaysWhenTheSettingsCannotBeSaved) {
  writeProfile(Profile());
  const QString profileFile = folder_.file(QStringLiteral("knv2prof.dat"));
  const QByteArray before = bytesOf(profileFile);
  // Read-only before the start: the profile can be loaded, but not written at exit.
  QFile::setPermissions(profileFile, QFileDevice::ReadOwner);
  MainWindow& window = start();
  // Changes the placement, so a save that went through would alter the bytes compared at the end.
  window.setGeometry(30, 40, 640, 480);
  QTest::qWait(20);

  fileMenu(Qt::Key_E);
  EXPECT_FALSE(window.isVisible());  // the program still ends
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            profileFile +
                QStringLiteral("\n\nThe settings have not been saved: the file is read-only."));
  EXPECT_EQ(bytesOf(profileFile), before);
}

TEST(MainWindowCaption, UpperCasesOnlyAToZ) {
  // Letters outside a to z keep their case, so "å" and "æ" stay small between capitals.
  // QString::toUpper would raise them too, so the tests that use it for the expected caption need
  // a path without such letters.
  EXPECT_EQ(MainWindow::captionOf("/home/åse/Slægt é.gen"), QStringLiteral("/HOME/åSE/SLæGT é.GEN"));
}

TEST_F(MainWindowTest, SaveAsWritesTheEmptyDatabaseAndUpperCasesTheCaption) {
  start();
  test::whenDialogOpens(QStringLiteral("FILE_SAVE"), [](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("FILE_SAVE-from-menu"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(findControl(dialog, FileChooser::kNameEdit))->text(),
              QStringLiteral("NONAME.GEN"));
    test::typeInto(dialog, FileChooser::kNameEdit, QStringLiteral("family"));
    test::clickControl(dialog, FileNameDialog::kOkButton);
  });
  // The handler above has to be in place first: the key opens the modal dialog and comes back once
  // it is closed.
  fileMenu(Qt::Key_A);

  // The typed name has no extension; the dialog adds it in capitals.
  const QString written = folder_.file(QStringLiteral("family.GEN"));
  // A database without persons or families still makes a file of 16 bytes, so an empty one can be
  // saved and read again.
  EXPECT_EQ(QFileInfo(written).size(), 16);
  EXPECT_EQ(window_->windowTitle(), written.toUpper());
  EXPECT_EQ(window_->database().fileName, fileNameOf(written));  // the file as it is named
  EXPECT_TRUE(window_->database().hasFileName);
  EXPECT_FALSE(window_->database().databaseChanged);
}

TEST_F(MainWindowTest, OpenButtonReadsAFixtureAndCancelKeepsTheDatabase) {
  const QString file = copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  MainWindow& window = start();

  // The first round leaves the dialog without choosing; the window has to look as it did at the
  // start.
  test::whenDialogOpens(QStringLiteral("FILE_OPEN"), [](QWidget& dialog) {
    test::clickControl(dialog, FileNameDialog::kExitButton);
  });
  test::clickControl(*window.client(), 101);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("NONAME.GEN"));
  EXPECT_FALSE(window.database().hasFileName);

  // The second round opens by a double click on the list, so no name is typed and OK is not
  // pressed.
  test::whenDialogOpens(QStringLiteral("FILE_OPEN"), [](QWidget& dialog) {
    test::doubleClickItem(*qobject_cast<QListWidget*>(findControl(dialog, FileChooser::kFileList)),
                          QStringLiteral("small.gen"));
  });
  test::clickControl(*window.client(), 101);
  EXPECT_EQ(window.database().persons.count(), 3);
  EXPECT_EQ(window.database().families.count(), 1);
  EXPECT_EQ(window.windowTitle(), file.toUpper());
  EXPECT_TRUE(window.database().hasFileName);
}

TEST_F(MainWindowTest, FamiliesOpensTheFamilyEditorAndANewDatabaseClosesIt) {
  MainWindow& window = start();
  window.menuAction(1404)->trigger();
  // Button 104 gives the same command as the menu item above, and each call opens an editor of its
  // own, hence two below.
  test::clickControl(*window.client(), 104);
  const QList<FamilyEditor*> editors = window.findChildren<FamilyEditor*>();
  ASSERT_EQ(editors.size(), 2);
  for (const FamilyEditor* editor : editors) {
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->state().personLoaded);
  }

  // The database has no changes, so no question comes up. The pointers collected above are used
  // again afterwards, which relies on the closed editors still existing at that moment.
  window.runCommand(1101);

  for (const FamilyEditor* editor : editors) EXPECT_FALSE(editor->isVisible());
}

TEST_F(MainWindowTest, SaveButtonKeepsTheOldFileAsBak) {
  Profile profile;
  // Set before the start, as the window loads its profile then.
  profile.useBackup = true;
  writeProfile(profile);
  const QString file = copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  const QByteArray before = bytesOf(file);
  MainWindow& window = start();
  openFile(QStringLiteral("small.gen"));
  changeDatabase();

  test::clickControl(*window.client(), 102);
  // The backup holds the bytes from before the save, while the file itself now has the fixture's 3
  // persons and the added one.
  EXPECT_EQ(bytesOf(folder_.file(QStringLiteral("small.BAK"))), before);
  EXPECT_EQ(personsIn(file), 4);
  EXPECT_FALSE(window.database().databaseChanged);
}

// One way to answer the save question, with the file and the number of persons expected on disk
// afterwards.
struct NewAnswer {
  const char* name;
  bool named;  // the database has a file name
  int answer;
  const char* savedAs;  // the file the changes reach, "" for none
  int personsThere;
};

void PrintTo(const NewAnswer& row, std::ostream* out) { *out << row.name; }

class MainWindowNewTest : public MainWindowTest, public ::testing::WithParamInterface<NewAnswer> {};

TEST_P(MainWindowNewTest, WithUnsavedChangesAsksFirst) {
  const NewAnswer& row = GetParam();
  copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  start();
  if (row.named) openFile(QStringLiteral("small.gen"));
  changeDatabase();

  bool asked = false;
  test::whenDialogOpens(QStringLiteral("SAVEQUESTION"), [&](QWidget& dialog) {
    asked = true;
    test::saveScreenshot(dialog, QStringLiteral("SAVEQUESTION"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Data has been changed !"));
    EXPECT_EQ(staticText(dialog, -1), QStringLiteral("Do you wish to save the changes ?"));
    // A nameless database needs a file name first, so Yes leads on to the save dialog. Its handler
    // is registered before the click that opens it.
    if (!row.named) {
      test::whenDialogOpens(QStringLiteral("FILE_SAVE"), [](QWidget& save) {
        test::typeInto(save, FileChooser::kNameEdit, QStringLiteral("kept"));
        test::clickControl(save, FileNameDialog::kOkButton);
      });
    }
    test::clickControl(dialog, row.answer);
  });
  fileMenu(Qt::Key_N);

  EXPECT_TRUE(asked);
  // The open database ends up empty after each of these answers; what differs is the file.
  EXPECT_EQ(window_->database().persons.count(), 0);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("NONAME.GEN"));
  // Yes writes the added person, so small.gen has 3 + 1 = 4; No leaves its 3. The nameless
  // database has just the added person, giving 1 in kept.GEN.
  EXPECT_EQ(personsIn(folder_.file(QString::fromLatin1(row.savedAs))), row.personsThere);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MainWindowNewTest,
    ::testing::Values(NewAnswer{"Yes", true, SaveQuestionDialog::kYes, "small.gen", 4},
                      NewAnswer{"No", true, SaveQuestionDialog::kNo, "small.gen", 3},
                      NewAnswer{"YesWithoutAName", false, SaveQuestionDialog::kYes, "kept.GEN", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct AutoOpenRow {
  const char* name;
  const char* file;
  const char* caption;
  int persons;
  QStringList messages;
};

void PrintTo(const AutoOpenRow& row, std::ostream* out) { *out << row.file; }

class MainWindowAutoOpenTest : public MainWindowTest,
                               public ::testing::WithParamInterface<AutoOpenRow> {};

TEST_P(MainWindowAutoOpenTest, AtStartUp) {
  const AutoOpenRow& row = GetParam();
  copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  Profile profile;
  profile.autoOpen = true;
  // A name without a folder, so the window's caption is the bare name too, unlike after the open
  // dialog, where it is the full path.
  profile.autoOpenFile = row.file;
  writeProfile(profile);

  MainWindow& window = start();
  EXPECT_EQ(window.windowTitle(), QString::fromLatin1(row.caption));
  EXPECT_EQ(window.database().persons.count(), row.persons);
  // The database has a file name exactly when no message was shown, so a failed automatic open
  // leaves it nameless.
  EXPECT_EQ(window.database().hasFileName, row.messages.isEmpty());
  QStringList shown;
  for (const auto& m : dialogs_.messages) {
    shown << m.text;
    EXPECT_EQ(m.caption, QStringLiteral("Message"));
    EXPECT_EQ(m.owner, &window);
  }
  EXPECT_EQ(shown, row.messages);
  // One beep goes with each message, and none with a quiet start.
  EXPECT_EQ(dialogs_.beeps, row.messages.size());
}

INSTANTIATE_TEST_SUITE_P(Files, MainWindowAutoOpenTest,
                         ::testing::Values(AutoOpenRow{"Present", "small.gen", "SMALL.GEN", 3, {}},
                                           AutoOpenRow{"Missing",
                                                       "missing.gen",
                                                       "NONAME.GEN",
                                                       0,
                                                       {"The auto-open file does not exist"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DatabaseInformationRow {
  const char* name;
  bool opened;        // the fixture opened before the window is asked
  QStringList lines;  // statics 101..106; {folder} stands for the test's folder
};

void PrintTo(const DatabaseInformationRow& row, std::ostream* out) { *out << row.name; }

class MainWindowDatabaseInformationTest
    : public MainWindowTest,
      public ::testing::WithParamInterface<DatabaseInformationRow> {};

TEST_P(MainWindowDatabaseInformationTest, ShowsTheFileAndTheCounts) {
  const QString file = copyFixture("DeletedSlots.gen", QStringLiteral("slots.gen"));
  {
    QFile stamp(file);
    ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
    // Gives the file a known time, so the "Last saved" line can be compared as fixed text:
    // 14:03:09 is shown as 14.03.09. The block closes the file before the program opens it.
    ASSERT_TRUE(stamp.setFileTime(QDateTime(QDate(2023, 3, 5), QTime(14, 3, 9)),
                                  QFileDevice::FileModificationTime));
  }
  MainWindow& window = start();
  const DatabaseInformationRow& row = GetParam();
  if (row.opened) openFile(QStringLiteral("slots.gen"));
  QStringList expected;
  // Taken by value, because replace() changes the string and the row is constant.
  for (QString line : row.lines)
    expected << line.replace(QStringLiteral("{folder}"), folder_.path());
  QStringList shown;
  test::whenDialogOpens(QStringLiteral("DBINFO"), [&](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("DBINFO-") + QString::fromLatin1(row.name));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Database information"));
    // The texts are collected while the dialog exists and compared after it has closed.
    for (int id = 101; id <= 106; ++id) shown << staticText(dialog, id);
    test::clickControl(dialog, 1);
  });
  test::clickControl(*window.client(), 107);
  EXPECT_EQ(shown, expected);
}

// Without a file the first four lines are Danish and end in a question mark, while the two counts
// are still given as 0. With a file open all six are in English.
INSTANTIATE_TEST_SUITE_P(
    States, MainWindowDatabaseInformationTest,
    ::testing::Values(DatabaseInformationRow{"WithoutAFile",
                                             false,
                                             {"Filnavn : ?", "Bibliotek : ?", "St\u00F8rrelse : ?",
                                              "Sidst gemt : ?", "Number of persons : 0",
                                              "Number of families : 0"}},
                      DatabaseInformationRow{
                          "AfterOpening",
                          true,
                          {"Filename : slots.gen", "Directory : {folder}", "Size : 838 bytes",
                           "Last saved : 05 Mar 2023 at 14.03.09", "Number of persons : 2",
                           "Number of families : 0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One answer to the clean-up question; written tells whether the save goes on and changes the
// file.
struct CleanUpRow {
  const char* name;
  int answer;
  bool written;
};

void PrintTo(const CleanUpRow& row, std::ostream* out) { *out << row.name; }

class MainWindowIntegrityTest : public MainWindowTest,
                                public ::testing::WithParamInterface<CleanUpRow> {};

TEST_P(MainWindowIntegrityTest, ProblemOffersCleanUpOrStopsTheSave) {
  const CleanUpRow& row = GetParam();
  const QString file = copyFixture("WrongPersonNumber.gen", QStringLiteral("wrong.gen"));
  const QByteArray before = bytesOf(file);
  MainWindow& window = start();
  openFile(QStringLiteral("wrong.gen"));
  // Set by hand so that its state afterwards tells whether the save was completed.
  window.database().databaseChanged = true;
  const std::string name = window.database().persons.at(4)->name();

  QString errorData;
  test::whenDialogOpens(QStringLiteral("CLEAN1"), [&](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("CLEAN1"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Error ! ! ! ! !"));
    auto* edit = qobject_cast<QLineEdit*>(findControl(dialog, CleanUpDialog::kNameEdit));
    EXPECT_EQ(toWindows1252(edit->text()), name);
    EXPECT_FALSE(edit->isEnabled());
    // Exit leads to a second dialog with the details of the problem, so its handler has to be
    // registered before the click at the end.
    if (row.answer == CleanUpDialog::kExitButton) {
      test::whenDialogOpens(QStringLiteral("DATACORRUPT"), [&](QWidget& corrupt) {
        test::saveScreenshot(corrupt, QStringLiteral("DATACORRUPT"));
        errorData = staticText(corrupt, DataCorruptDialog::kErrorData);
        test::clickControl(corrupt, 1);
      });
    }
    test::clickControl(dialog, row.answer);
  });
  // Counted as a difference, so beeps from the start and from opening the file do not matter.
  const int beeps = dialogs_.beeps;
  test::clickControl(*window.client(), 102);

  // The save either replaces the file or leaves every byte of it alone, and the changed flag is
  // cleared only in the first case.
  EXPECT_EQ(bytesOf(file) != before, row.written);
  EXPECT_EQ(window.database().databaseChanged, !row.written);
  EXPECT_EQ(errorData, row.written ? QString() : QStringLiteral("5-6"));
  EXPECT_EQ(dialogs_.beeps - beeps, row.written ? 0 : 1);
  if (row.written) {
    // Cleaning up gives the person at index 4 the number 5: numbers run one ahead of the index.
    EXPECT_EQ(window.database().persons.at(4)->number(), 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, MainWindowIntegrityTest,
                         ::testing::Values(CleanUpRow{"Exit", CleanUpDialog::kExitButton, false},
                                           CleanUpRow{"CleanUp", CleanUpDialog::kCleanUpButton,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, GeneralSetupIsOneModelessWindowWrittenBeforeTheProfileIsSaved) {
  MainWindow& window = start();
  test::clickControl(*window.client(), 106);
  GeneralSetupWindow* setup = window.generalSetupWindow();
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(setup->isVisible());
  EXPECT_EQ(setup->windowTitle(), QStringLiteral("General setup"));
  // Asking again while the window is open brings back the same one; a second would have its own
  // page values to write over the first.
  window.runCommand(1501);
  EXPECT_EQ(window.generalSetupWindow(), setup);

  // "Use backup (BAK) files" on the "Open/save" page (4), left open at exit.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(setup));
  auto* useBackup = qobject_cast<Check3D*>(findControl(*setup->page(4), OpenSavePage::kUseBackup));
  ASSERT_NE(useBackup, nullptr);
  const bool before = window.profile().useBackup;
  // Clicks 4 pixels from the left edge at half the height, where the box is drawn.
  QTest::mouseClick(useBackup, Qt::LeftButton, {}, QPoint(4, useBackup->height() / 2));
  ASSERT_EQ(useBackup->getCheck(), before ? 0 : 1);
  // The setup window is still open with a value on its page. It has to be written before the main
  // window saves the profile, or the file would keep the old setting.
  window.close();
  EXPECT_EQ(loadProfile(app_.profileFile, {}).profile.useBackup, !before);
}

TEST_F(MainWindowTest, DateConversionOpensOverTheMainWindow) {
  MainWindow& window = start();
  QWidget* owner = nullptr;
  test::whenDialogOpens(QStringLiteral("DATECONVERT"), [&](QWidget& dialog) {
    // The parent is noted while the dialog is open; after the command has returned the dialog may
    // no longer exist.
    owner = dialog.parentWidget();
    test::clickControl(dialog, DateConvertDialog::kExit);
  });
  window.runCommand(1502);
  EXPECT_EQ(owner, &window);
}

TEST_F(MainWindowTest, HelpCommandsShowTheIndexAndTheIntroductionUntilExit) {
  MainWindow& window = start();
  test::clickControl(*window.client(), 108);
  window.runCommand(1902);
  // The button asks for topic 0, the index, and the command for the introduction, each once and in
  // this order.
  EXPECT_EQ(help_.topics, (std::vector<int>{0, Help::kIntroduction}));
  EXPECT_FALSE(help_.closed);

  window.close();
  // Help stays open between the commands and is closed along with the main window.
  EXPECT_TRUE(help_.closed);
}

TEST_F(MainWindowTest, AboutShowsTheVersion) {
  start();
  QString version;
  test::whenDialogOpens(QStringLiteral("OMKINVEL_F"), [&](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("OMKINVEL_F"));
    version = staticText(dialog, 100);
    test::clickControl(dialog, 1);
  });
  window_->runCommand(1903);
  EXPECT_EQ(version, QStringLiteral("Version 2.0 (D)"));
}

TEST_F(MainWindowTest, OpenFindsANameTypedWithoutExtensionInAnyCase) {
  const QString file = copyFixture("SmallFamily.gen", QStringLiteral("bad.gen"));
  MainWindow& window = start();
  // The name is typed without ".gen"; the database then has the name of the file found on disk,
  // not the text that was typed.
  openFile(QStringLiteral("bad"));
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(window.database().persons.count(), 3);
  EXPECT_EQ(window.database().fileName, fileNameOf(file));
  EXPECT_EQ(window.windowTitle(), file.toUpper());
}

TEST_F(MainWindowTest, SaveAsOfANamelessDatabaseAsksBeforeReplacingAFileOfThatName) {
  // The file has the name the save dialog offers by default, but the program did not open it, so
  // pressing OK must not replace it unasked.
  const QString stranger = copyFixture("SmallFamily.gen", QStringLiteral("NONAME.GEN"));
  const QByteArray before = bytesOf(stranger);
  MainWindow& window = start();
  changeDatabase();
  bool asked = false;
  bool stayedOpen = false;
  test::whenDialogOpens(QStringLiteral("FILE_SAVE"), [&](QWidget& dialog) {
    // Registered inside the first handler, before the OK that brings up the question.
    test::whenDialogOpens(QStringLiteral("REPLACEQUESTION"), [&](QWidget& question) {
      asked = true;
      test::clickControl(question, ReplaceQuestionDialog::kNo);
    });
    test::clickControl(dialog, FileNameDialog::kOkButton);
    // After No the save dialog is still there for another name, so the test has to leave it by its
    // exit button or the command would not return.
    stayedOpen = dialog.isVisible();
    test::clickControl(dialog, FileNameDialog::kExitButton);
  });
  fileMenu(Qt::Key_A);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(bytesOf(stranger), before);
  EXPECT_FALSE(window.database().hasFileName);
  // Nothing has been saved, so the changes still count as unsaved.
  EXPECT_TRUE(window.database().databaseChanged);
}

// Escape or the close button on the save question answers nothing: the command that
// asked does not go on, and the changes stay.
struct UnansweredRow {
  const char* name;
  int command;
  // The two ways to leave the question are tried with each command, as Qt handles the key and the
  // close button separately.
  bool escape;  // else the window's close button
};

void PrintTo(const UnansweredRow& row, std::ostream* out) { *out << row.name; }

class MainWindowUnansweredTest : public MainWindowTest,
                                 public ::testing::WithParamInterface<UnansweredRow> {};

TEST_P(MainWindowUnansweredTest, ASaveQuestionLeftWithoutAnAnswerStopsTheCommand) {
  const UnansweredRow& row = GetParam();
  const QString file = copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  const QByteArray before = bytesOf(file);
  MainWindow& window = start();
  openFile(QStringLiteral("small.gen"));
  changeDatabase();
  // Nothing may open after the question; a dialog that does is closed, and the test fails.
  QTimer guard;
  guard.setSingleShot(true);
  // The timer can fire only while an event loop runs, so it acts when another modal dialog holds
  // the command up. If the command simply returns, the timer is destroyed unfired.
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ADD_FAILURE() << modal->objectName().toStdString() << " opened";
      modal->close();
    }
  });
  bool asked = false;
  test::whenDialogOpens(QStringLiteral("SAVEQUESTION"), [&](QWidget& dialog) {
    asked = true;
    // Started just before the question is dismissed, so a dialog opening next is caught after 300
    // ms instead of blocking the test.
    guard.start(300);
    if (row.escape)
      QTest::keyClick(&dialog, Qt::Key_Escape);
    else
      dialog.close();
  });
  window.runCommand(row.command);

  EXPECT_TRUE(asked);
  EXPECT_TRUE(window.isVisible());
  // The fixture's 3 persons and the unsaved one are still in memory, and below the file on disk
  // still has its old bytes.
  EXPECT_EQ(window.database().persons.count(), 4);
  EXPECT_TRUE(window.database().databaseChanged);
  EXPECT_EQ(window.windowTitle(), file.toUpper());
  EXPECT_EQ(bytesOf(file), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, MainWindowUnansweredTest,
                         ::testing::Values(UnansweredRow{"ExitEscape", 1107, true},
                                           UnansweredRow{"ExitCloseButton", 1107, false},
                                           UnansweredRow{"NewEscape", 1101, true},
                                           UnansweredRow{"NewCloseButton", 1101, false},
                                           UnansweredRow{"OpenEscape", 1102, true},
                                           UnansweredRow{"OpenCloseButton", 1102, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AFailedSaveAndADamagedFileSayWhatIsWrong) {
  const QString file = copyFixture("SmallFamily.gen", QStringLiteral("small.gen"));
  const QString cut = copyFixture("TruncatedFamilyList.gen", QStringLiteral("cut.gen"));
  MainWindow& window = start();
  openFile(QStringLiteral("small.gen"));
  changeDatabase();
  // Made read-only after opening, so the failure comes from the save alone.
  QFile::setPermissions(file, QFileDevice::ReadOwner);
  const int beeps = dialogs_.beeps;
  window.runCommand(1103);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].text,
            file + QStringLiteral("\n\nThe database has not been saved: the file is read-only."));
  EXPECT_EQ(dialogs_.messages[0].caption, QStringLiteral("Message"));
  EXPECT_EQ(dialogs_.beeps - beeps, 1);
  // A failed save must leave the flag set, or the program would later close without asking and
  // lose the changes.
  EXPECT_TRUE(window.database().databaseChanged);

  // Cleared by hand, as opening the next file would otherwise bring up the save question, which
  // nothing here answers.
  window.database().databaseChanged = false;
  openFile(QStringLiteral("cut.gen"));
  ASSERT_EQ(dialogs_.messages.size(), 2u);
  const QString damaged = dialogs_.messages[1].text;
  // The text in brackets depends on where reading failed, so only the start and the mention of a
  // byte position are checked.
  EXPECT_TRUE(
      damaged.startsWith(cut + QStringLiteral("\n\nThe file is damaged and has not been opened (")))
      << damaged.toStdString();
  EXPECT_TRUE(damaged.contains(QStringLiteral(" at byte "))) << damaged.toStdString();
  EXPECT_EQ(window.database().persons.count(), 4);  // the open database stays
}

TEST_F(MainWindowTest, FileNamesShowAsTheFileSystemSpellsThem) {
  const QString folder = folder_.file(QStringLiteral("\u00E4iti"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // These characters have no place in Windows-1252, so the name survives only if it is not
  // converted to that code page on its way to the caption and the dialog.
  const QString file = folder + QStringLiteral("/\u6F22\u5B57\u0133.gen");
  ASSERT_TRUE(QFile::copy(QStringLiteral(KINVELA_TEST_DATA "/SmallFamily.gen"), file));
  MainWindow& window = start();
  test::whenDialogOpens(QStringLiteral("FILE_OPEN"), [&](QWidget& dialog) {
    // QTest types Latin-1 only.
    qobject_cast<QLineEdit*>(findControl(dialog, FileChooser::kNameEdit))->setText(file);
    test::clickControl(dialog, FileNameDialog::kOkButton);
  });
  window.runCommand(1102);
  EXPECT_EQ(window.windowTitle(),
            folder_.path().toUpper() + QStringLiteral("/\u00E4ITI/\u6F22\u5B57\u0133.GEN"));

  QStringList shown;
  test::whenDialogOpens(QStringLiteral("DBINFO"), [&](QWidget& dialog) {
    test::saveScreenshot(dialog, QStringLiteral("DBINFO-file-system-spelling"));
    for (int id = 101; id <= 102; ++id) shown << staticText(dialog, id);
    test::clickControl(dialog, 1);
  });
  window.runCommand(1504);
  // Unlike the caption, the dialog shows name and folder in the spelling they have on disk.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Filename : \u6F22\u5B57\u0133.gen"),
                                "Directory : " + folder}));
}

}  // namespace
}  // namespace kinvela
