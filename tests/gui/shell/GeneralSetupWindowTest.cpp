/*
 * Tests the tabbed setup window against a profile that the fixture owns: layout, tab and keyboard
 * movement, what the pages show, and when their values reach the profile. The fixture builds the
 * window on the profile, drives its controls by page number and control id, and then reads the
 * profile back. The user field meanings are written at once, the other pages when the window
 * closes, and a confirmed reset replaces the values instead. Two table-driven tests at the end
 * call the text rules for the file name and the update count without a window.
 */
#include "gui/shell/GeneralSetupWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "GuiTestSupport.h"
#include "core/database/FileCommands.h"
#include "core/database/ProfileFile.h"
#include "core/shell/Profile.h"
#include "core/shell/Prompts.h"
#include "gui/look/Check3D.h"
#include "gui/look/Radio3D.h"
#include "gui/platform/Help.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/FieldEdit.h"
#include "gui/shell/FileCardTab.h"
#include "gui/shell/GeneralSetupPages.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

// Records the numbered messages; nothing else is asked here.
class MessagePrompts : public Prompts {
 public:
  // The answers in this class are the ones that change nothing, so a test that reaches one of them
  // by surprise goes on without a dialog and without altering data.
  CleanUpAnswer askCleanUp(const std::string&) override { return CleanUpAnswer::exit; }
  void showDataCorrupt(int, int) override {}
  SaveAnswer askSaveChanges() override { return SaveAnswer::no; }
  void showMessage(int n, bool) override { messages.push_back(n); }
  void showFileProblem(const std::string&, const std::string&) override {}
  void showLinkProblem(const std::string&) override {}
  MarriageAnswer chooseMarriage(const Database&, const Family&) override {
    return MarriageAnswer::no;
  }
  int selectSpouse(const Database&, const Person&) override { return 0; }
  std::optional<std::string> chooseFileToOpen(const std::string&) override { return std::nullopt; }
  std::optional<std::string> chooseFileToSaveAs(const std::string&, bool) override {
    return std::nullopt;
  }
  std::vector<int> messages;
};

class GeneralSetupWindowTest : public testing::Test {
 protected:
  // The window is made active because focus and key presses are tested, and Qt gives the keyboard
  // focus to a widget in the active window.
  GeneralSetupWindowTest() {
    window = new GeneralSetupWindow(profile, context);
    window->show();
    QApplication::setActiveWindow(window);
  }
  // The window goes first, while the profile and context it was built on still exist. If a test
  // already closed and destroyed it, the QPointer is null and the delete does nothing.
  ~GeneralSetupWindowTest() override { delete window.data(); }

  template <class T>
  T* on(int page, int id) const {
    // Gives null when the control is not a T, and the callers use the result directly, so page, id
    // and class have to match.
    return qobject_cast<T*>(findControl(*window->page(page), id));
  }
  void setCheck(int page, int id, int state) { on<Check3D>(page, id)->setCheck(state); }
  int checkOf(int page, int id) const { return on<Check3D>(page, id)->getCheck(); }
  void type(int page, int id, const QString& text) { test::typeInto(*window->page(page), id, text); }

  // Closes the window as its own "&Exit" does and lets it be destroyed.
  void exitWindow() {
    test::clickControl(*window, GeneralSetupWindow::kExit);
    // A deferred delete normally waits for the event loop, which the test does not run here.
    // Sending these events by hand destroys the window now, so that the QPointer reads null
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Answers the reset question once it is asked.
  void answerReset(QMessageBox::StandardButton answer) {
    // Has to be called before the click on the reset button: the box is modal, so that click does
    // not return until the box is answered.
    test::whenModalOpens([this, answer](QWidget& box) {
      auto& question = static_cast<QMessageBox&>(box);
      // Text, caption and icon are copied out before the click, since the box may be gone once it
      // is answered.
      resetQuestion = question.text();
      resetCaption = question.windowTitle();
      resetIcon = question.icon();
      question.button(answer)->click();
    });
  }

  FieldMacros macros;
  bool databaseChanged = false;
  Profile profile;
  Today today;
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  // Members are built in the order of their declaration, so everything the context is made from
  // has to stand above it.
  FieldContext context{macros, databaseChanged, profile, today, dialogs, help};
  // Turns null by itself when the window is destroyed, which is how the tests see that closing
  // really got rid of it.
  QPointer<GeneralSetupWindow> window;
  QString resetQuestion;
  QString resetCaption;
  // Starts with a value other than the expected NoIcon, so a reset that never asked its question
  // fails the check.
  QMessageBox::Icon resetIcon = QMessageBox::Information;
};

TEST_F(GeneralSetupWindowTest, OpensWithItsCaptionAtItsPlaceWithItsButtons) {
  EXPECT_EQ(window->objectName(), QStringLiteral("filecardwindow"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("General setup"));
  EXPECT_EQ(window->pos(), QPoint(160, 90));
  EXPECT_EQ(findControl(*window, GeneralSetupWindow::kExit)->geometry(), QRect(85, 270, 50, 30));
  EXPECT_EQ(findControl(*window, GeneralSetupWindow::kReset)->geometry(), QRect(155, 270, 50, 30));
  EXPECT_EQ(findControl(*window, GeneralSetupWindow::kHelp)->geometry(), QRect(225, 270, 50, 30));
}

// One tab and its page. Row and column count from 1, and the name becomes part of the test's name,
// where a caption such as "Im/Export" would not be allowed.
struct Page {
  const char* name;
  int row, column;
  const char* resource;
  const char* caption;
};

// GoogleTest finds this by the type's namespace and uses it to show the parameter in its output;
// without it the bytes of the struct would be printed.
void PrintTo(const Page& p, std::ostream* os) { *os << p.caption; }

class GeneralSetupPageTest : public GeneralSetupWindowTest,
                             public testing::WithParamInterface<Page> {};

TEST_P(GeneralSetupPageTest, HasItsTabAndTheWindowOpensOnOpenSave) {
  const Page& p = GetParam();
  // Pages are numbered along the rows of three tabs: row 2, column 1 gives 3 * 1 + 1 = 4, the
  // "Open/save" page that the window starts on.
  const int index = 3 * (p.row - 1) + p.column;
  SetupPage* page = window->page(index);
  EXPECT_EQ(page->objectName(), QString::fromLatin1(p.resource));
  EXPECT_EQ(window->tab(p.row, p.column)->text(), QString::fromLatin1(p.caption));
  EXPECT_EQ(page->isVisible(), index == 4);
  EXPECT_EQ(window->tab(p.row, p.column)->isMarked(), index == 4);
  // Centred inside the page area, and inside it whole.
  EXPECT_TRUE(GeneralSetupWindow::kPageArea.contains(page->geometry()))
      << page->width() << "x" << page->height();
  // One pixel of difference is allowed, because an odd remainder cannot be split evenly and
  // QRect's centre is a whole number.
  EXPECT_LE(std::abs(page->geometry().center().x() - GeneralSetupWindow::kPageArea.center().x()),
            1);
  EXPECT_LE(std::abs(page->geometry().center().y() - GeneralSetupWindow::kPageArea.center().y()),
            1);
}

INSTANTIATE_TEST_SUITE_P(SixPages, GeneralSetupPageTest,
                         testing::Values(Page{"ImExport", 1, 1, "PROFSUBIMEX", "Im/Export"},
                                         Page{"UserFields", 1, 2, "PROFSUBPDATA", "User fields"},
                                         Page{"ListSorting", 1, 3, "PROFSUBSORT", "List sorting"},
                                         Page{"OpenSave", 2, 1, "PROFSUBFILES", "Open/save"},
                                         Page{"DateFormat", 2, 2, "PROFSUBDATE", "Date format"},
                                         Page{"Windows", 2, 3, "PROFSUBWOPEN", "Windows"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The chosen row of tabs sits next to the page, the other one behind it, 10 further right.
TEST_F(GeneralSetupWindowTest, TabsChangePlacesAndShowTheirPage) {
  // The fields are in the order y, x, the reverse of what QRect takes.
  struct Expected {
    int row, column, y, x;
  };
  auto expectTabs = [&](const std::vector<Expected>& rows) {
    for (const auto& e : rows) {
      SCOPED_TRACE(testing::Message() << "tab " << e.row << "," << e.column);
      EXPECT_EQ(window->tab(e.row, e.column)->geometry(), QRect(e.x, e.y, 116, 25));
    }
  };
  // Tabs are 116 wide. In the front row at y 35, column 3 starts at 10 + 2 * 116 = 242; in the
  // back row at y 10, column 2 starts at 20 + 116 = 136.
  expectTabs({{2, 1, 35, 10}, {2, 3, 35, 242}, {1, 1, 10, 20}, {1, 2, 10, 136}});

  test::clickControl(*window, GeneralSetupWindow::tabId(1, 2));
  EXPECT_EQ(window->currentRow(), 1);
  EXPECT_EQ(window->currentColumn(), 2);
  EXPECT_TRUE(window->page(2)->isVisible());
  EXPECT_FALSE(window->page(4)->isVisible());
  EXPECT_TRUE(window->tab(1, 2)->isMarked());
  EXPECT_FALSE(window->tab(2, 1)->isMarked());
  // Row 1 now has the front position and row 2 the back one: column 2 in front starts at 10 + 116
  // = 126, column 3 behind at 20 + 232 = 252.
  expectTabs({{1, 1, 35, 10}, {1, 2, 35, 126}, {2, 1, 10, 20}, {2, 3, 10, 252}});
  // The focus went to the page's second control, the first label edit.
  EXPECT_EQ(QApplication::focusWidget(), findControl(*window->page(2), UserFieldsPage::kFirstEdit));
}

// "Date format" holds its list alone: the list takes the focus, so the arrow keys choose
// a format at once instead of moving among the window's buttons.
TEST_F(GeneralSetupWindowTest, TheDateFormatListTakesTheFocusWhenItsPageIsShown) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // Ctrl+Tab goes from the opening page 4 to page 5, so the list has to receive the focus through
  // the page change and not through a click.
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  ASSERT_TRUE(window->page(5)->isVisible());
  auto* list = on<QListWidget>(5, DateFormatPage::kList);
  EXPECT_EQ(QApplication::focusWidget(), list);
  const int row = list->currentRow();
  // The key goes to whatever has the focus, not to the list by name; the row moves on by one only
  // if that is the list.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), row + 1);
}

TEST_F(GeneralSetupWindowTest, ScreenshotsOfEveryPage) {
  const char* names[] = {"ImExport", "UserFields", "ListSorting", "OpenSave", "DateFormat", "Windows"};
  for (int index = 1; index <= 6; ++index) {
    // Turns the page number back into tab coordinates: index 4 gives row 3 / 3 + 1 = 2 and column
    // 3 % 3 + 1 = 1.
    window->showPage((index - 1) / 3 + 1, (index - 1) % 3 + 1);
    test::saveScreenshot(*window, QStringLiteral("GeneralSetup%1").arg(QLatin1String(names[index - 1])));
    EXPECT_TRUE(window->page(index)->isVisible());
  }
}

// Round the six pages in page order, from any control of a page, an entry field too.
TEST_F(GeneralSetupWindowTest, CtrlTabAndCtrlPageKeysWalkThePagesRound) {
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;  // shown afterwards
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  // From page 4 the steps visit 5, 6, 1, 2, 1, 6, 5, 4, so the walk passes the end in both
  // directions. Shift+Tab is sent both as Tab with Shift and as Backtab, the key Qt usually makes
  // of it.
  const Step steps[] = {
      {Qt::Key_Tab, ctrl, 5},    {Qt::Key_PageDown, ctrl, 6},       {Qt::Key_Tab, ctrl, 1},
      {Qt::Key_Tab, ctrl, 2},    {Qt::Key_Tab, ctrlShift, 1},       {Qt::Key_Backtab, ctrlShift, 6},
      {Qt::Key_PageUp, ctrl, 5}, {Qt::Key_PageUp, ctrl, 4},
  };
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (const Step& step : steps) {
    // Read again for every step, because the page change moves the focus and the next key has to
    // start from the control that now has it.
    QWidget* focus = window->focusWidget();
    SCOPED_TRACE(testing::Message() << "to page " << step.page << " from "
                                    << (focus ? focus->metaObject()->className() : "the window"));
    QTest::keyClick(focus ? focus : window.data(), step.key, step.modifiers);
    const int index = 3 * (window->currentRow() - 1) + window->currentColumn();
    EXPECT_EQ(index, step.page);
    EXPECT_TRUE(window->page(step.page)->isVisible());
    EXPECT_TRUE(window->tab(window->currentRow(), window->currentColumn())->isMarked());
  }
}

// Gives the pages values that can be told apart. The base fixture has already built a window on
// the untouched profile, so that one is deleted and a new one is built after the values are set.
struct GeneralSetupProfileTest : GeneralSetupWindowTest {
  GeneralSetupProfileTest() {
    delete window.data();
    profile.userFieldLabels = {"Cause :", "Born in :", "Faith :"};
    // A meaning is the row number in the "Im/Export" list: 1 is the "CAUS" row and 0 is "Not
    // used".
    profile.userFieldTag = {1, 3, 0};
    profile.listSortOrder = 4;
    profile.showIdInLists = false;
    profile.useBackup = false;
    profile.saveAtExit = true;
    profile.autoOpen = true;
    profile.autoOpenFile = "FAMILY.GEN";
    profile.saveAfterUpdates = 7;
    profile.dateFormat = 2;
    profile.maximizeTrees = true;
    window = new GeneralSetupWindow(profile, context);
    window->show();
    QApplication::setActiveWindow(window);
  }
};

TEST_F(GeneralSetupProfileTest, PagesShowTheProfile) {
  EXPECT_EQ(on<Radio3D>(1, 101)->text(), QStringLiteral("Cause :"));
  EXPECT_EQ(on<Radio3D>(1, 103)->text(), QStringLiteral("Faith :"));
  EXPECT_EQ(on<Radio3D>(1, 101)->getCheck(), 1);
  // The first field is checked, yet no list row is current until a radio is clicked or the list
  // gets the focus.
  EXPECT_EQ(on<QListWidget>(1, ImExportPage::kList)->currentRow(), -1);
  EXPECT_EQ(test::itemsOf(*on<QListWidget>(1, ImExportPage::kList)).mid(0, 2),
            (QStringList{QStringLiteral("\tNot used"), QStringLiteral("CAUS\tCause of death")}));
  EXPECT_EQ(on<FieldEdit>(2, 152)->text(), QStringLiteral("Born in :"));
  EXPECT_EQ(on<FieldEdit>(2, 152)->maxLength(), 15);
  // The radio id is 100 plus the sort order, so order 4 checks 104 and leaves 101 clear.
  EXPECT_EQ(on<Radio3D>(3, 104)->getCheck(), 1);
  EXPECT_EQ(on<Radio3D>(3, 101)->getCheck(), 0);
  EXPECT_EQ(checkOf(3, ListSortingPage::kShowId), 0);
  EXPECT_EQ(checkOf(4, OpenSavePage::kUseBackup), 0);
  EXPECT_EQ(checkOf(4, OpenSavePage::kSaveAtExit), 1);
  EXPECT_EQ(checkOf(4, OpenSavePage::kAutoOpen), 1);
  EXPECT_EQ(on<QLineEdit>(4, OpenSavePage::kSaveAfter)->text(), QStringLiteral("7"));
  EXPECT_EQ(on<QLineEdit>(4, OpenSavePage::kSaveAfter)->maxLength(), 3);
  EXPECT_EQ(on<QLineEdit>(4, OpenSavePage::kFileName)->text(), QStringLiteral("FAMILY.GEN"));
  EXPECT_EQ(on<QLineEdit>(4, OpenSavePage::kFileName)->maxLength(), 40);
  // The stored date format is the row number in the list, counted from 0.
  EXPECT_EQ(on<QListWidget>(5, DateFormatPage::kList)->currentRow(), 2);
  EXPECT_EQ(on<QListWidget>(5, DateFormatPage::kList)->item(0)->text(), QStringLiteral("    Free format"));
  EXPECT_EQ(checkOf(6, WindowsPage::kTrees), 1);
  EXPECT_EQ(checkOf(6, WindowsPage::kPrintouts), 0);
}

// A label of the full 15 characters, of the widest letters, is seen whole beside its box.
TEST_F(GeneralSetupProfileTest, ImExportShowsLongLabelsWhole) {
  // The labels have to be in the profile before the window is built, so the fixture's window is
  // replaced once more.
  delete window.data();
  profile.userFieldLabels = {"WWWWWWWWWWWWWWW", "MMMMMMMMMMMMMMM", "Occupation year"};
  window = new GeneralSetupWindow(profile, context);
  window->show();
  window->showPage(1, 1);
  SetupPage* page = window->page(1);
  const QRect group = findControl(*page, ImExportPage::kGroup)->geometry();
  for (int id = ImExportPage::kFirstRadio; id < ImExportPage::kFirstRadio + 3; ++id) {
    auto* radio = findControl(*page, id);
    const auto field = static_cast<std::size_t>(id - ImExportPage::kFirstRadio);
    const QString label = QString::fromLatin1(profile.userFieldLabels[field]);
    SCOPED_TRACE(label.toStdString());
    const QFontMetrics metrics(radio->font());
    // The box is as wide as the text is high, the text starts 4 pixels after it.
    const int needed = metrics.height() + 4 + metrics.horizontalAdvance(label);
    EXPECT_GE(radio->width(), needed);
    EXPECT_TRUE(group.contains(radio->geometry())) << "inside its group";
  }
  // A child's geometry is relative to its parent, so the page's own area is taken from (0, 0) here
  // and not from its place in the window.
  const QRect inside(QPoint(0, 0), page->size());
  EXPECT_TRUE(inside.contains(group));
  EXPECT_TRUE(inside.contains(findControl(*page, ImExportPage::kList)->geometry()));
  EXPECT_TRUE(GeneralSetupWindow::kPageArea.contains(page->geometry()));
  test::saveScreenshot(*window, QStringLiteral("GeneralSetupImExport-longLabels"));
}

// "Im/Export" writes at once: a radio shows its field's meaning, a row sets it.
TEST_F(GeneralSetupProfileTest, ImExportChoosesTheMeaningOfEachUserFieldAtOnce) {
  window->showPage(1, 1);
  auto* list = on<QListWidget>(1, ImExportPage::kList);
  QTest::mouseClick(on<Radio3D>(1, 102), Qt::LeftButton);
  // Field 2 has the meaning 3 in this fixture, so its radio makes row 3 current.
  EXPECT_EQ(list->currentRow(), 3);
  EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 2);  // the row before it is the top row
  EXPECT_EQ(on<Radio3D>(1, 101)->getCheck(), 0);

  test::clickItem(*list, QStringLiteral("EDUC\tEducation"));
  // "Education" is row 7, and it goes to index 1 because radio 102, the second field, is the
  // checked one.
  EXPECT_EQ(profile.userFieldTag[1], 7);
  QTest::mouseClick(on<Radio3D>(1, 101), Qt::LeftButton);
  EXPECT_EQ(list->currentRow(), 1);
  test::clickItem(*list, QStringLiteral("\tNot used"));
  // Compares all three fields, so a row that was written to the wrong field is noticed as well.
  EXPECT_EQ(profile.userFieldTag, (std::array<std::int16_t, 3>{0, 7, 0}));
}

// Tabbing into the list makes its first row current; that must not make "Not used" the
// meaning of the current user field. A row the keyboard selects does set it.
TEST_F(GeneralSetupProfileTest, ImExportListTabbedIntoKeepsTheMeanings) {
  window->showPage(1, 1);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* list = on<QListWidget>(1, ImExportPage::kList);
  // Gives the list the focus with the reason a Tab key would give, without depending on the tab
  // order of the page.
  list->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(profile.userFieldTag, (std::array<std::int16_t, 3>{1, 3, 0}));

  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(profile.userFieldTag, (std::array<std::int16_t, 3>{1, 3, 0}));  // row 1: CAUS
  // The first Down reaches row 1, which equals the stored meaning and so cannot show a write. This
  // one reaches row 2, and the first field changes from 1 to 2.
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(profile.userFieldTag, (std::array<std::int16_t, 3>{2, 3, 0}));
}

// The other pages keep their values until the window closes; then they reach the profile
// and, saved, the profile file.
TEST_F(GeneralSetupProfileTest, PagesWriteWhenTheWindowClosesAndTheProfileFileCarriesThem) {
  type(2, 153, QStringLiteral("Church :"));
  QTest::mouseClick(on<Radio3D>(3, 102), Qt::LeftButton);
  setCheck(3, ListSortingPage::kShowId, 1);
  setCheck(4, OpenSavePage::kUseBackup, 1);
  setCheck(4, OpenSavePage::kAutoOpen, 0);
  type(4, OpenSavePage::kFileName, QStringLiteral("family"));
  type(4, OpenSavePage::kSaveAfter, QStringLiteral("12"));
  on<QListWidget>(5, DateFormatPage::kList)->setCurrentRow(5);
  setCheck(6, WindowsPage::kStatistics, 1);
  // A copy taken while the window is still open; the old label in it shows that typing alone has
  // not reached the profile.
  const Profile before = profile;
  EXPECT_EQ(before.userFieldLabels[2], "Faith :");

  exitWindow();
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(profile.userFieldLabels[2], "Church :");
  EXPECT_EQ(profile.listSortOrder, 2);
  EXPECT_TRUE(profile.showIdInLists);
  EXPECT_TRUE(profile.useBackup);
  EXPECT_FALSE(profile.autoOpen);
  // This setting and maximizeTrees were not touched on the pages, so they have to survive the
  // write unchanged.
  EXPECT_TRUE(profile.saveAtExit);
  EXPECT_EQ(profile.autoOpenFile, "family.gen");
  EXPECT_EQ(profile.saveAfterUpdates, 12);
  EXPECT_EQ(profile.dateFormat, 5);
  EXPECT_TRUE(profile.maximizeStatistics);
  EXPECT_TRUE(profile.maximizeTrees);

  test::CurrentFolder folder;
  const auto file = profileFilePath(folder.path().toStdString());
  // The result of saveProfile is true when saving failed, hence the check for false.
  ASSERT_FALSE(saveProfile(profile, file));
  const LoadedProfile loaded = loadProfile(file, profile.machine);
  EXPECT_EQ(loaded.status, LoadedProfile::Status::read);
  EXPECT_EQ(loaded.profile, profile);
}

TEST_F(GeneralSetupProfileTest, ClosingByTheWindowsCloseButtonWritesToo) {
  setCheck(6, WindowsPage::kTrees, 0);
  EXPECT_TRUE(profile.maximizeTrees);
  window->close();
  // Checked straight after close(), without sending the deferred deletes, so the write has to be
  // part of closing and not of the window's destruction.
  EXPECT_FALSE(profile.maximizeTrees);
  EXPECT_EQ(profile.autoOpenFile, "FAMILY.GEN");  // as typed, already ending in .gen
}

TEST_F(GeneralSetupProfileTest, SaveAfterKeepsItsValueUnlessANumberIsTyped) {
  type(4, OpenSavePage::kSaveAfter, QStringLiteral("abc"));
  exitWindow();
  // The typed text is not an unsigned number, so the 7 from the fixture stays.
  EXPECT_EQ(profile.saveAfterUpdates, 7);
}

// An empty name is written as ".gen"; at the next start the automatic open finds no such
// file and says so (message 7, "The auto-open file does not exist").
TEST_F(GeneralSetupProfileTest, AnEmptyAutoOpenNameFailsAtTheNextStart) {
  test::CurrentFolder folder;
  type(4, OpenSavePage::kFileName, QString());
  setCheck(4, OpenSavePage::kAutoOpen, 1);
  exitWindow();
  EXPECT_EQ(profile.autoOpenFile, ".gen");

  const auto file = profileFilePath(folder.path().toStdString());
  ASSERT_FALSE(saveProfile(profile, file));
  const Profile next = loadProfile(file, profile.machine).profile;
  Database database;
  MessagePrompts prompts;
  autoOpenDatabase(database, next, prompts);
  // Comparing the whole vector also proves that the message is given once and that no other comes
  // with it.
  EXPECT_EQ(prompts.messages, std::vector<int>{fileMessage::autoOpenMissing});
  EXPECT_FALSE(database.hasFileName);
}

TEST_F(GeneralSetupProfileTest, ResetAnsweredNoChangesNothing) {
  // A value waiting on a page. Answering No must not apply the reset, and it must not write the
  // pages either.
  setCheck(6, WindowsPage::kTrees, 0);
  const Profile before = profile;
  answerReset(QMessageBox::No);
  test::clickControl(*window, GeneralSetupWindow::kReset);
  EXPECT_EQ(resetQuestion,
            QStringLiteral("All values will be set to installation values. Do you want to continue ?"));
  EXPECT_EQ(resetCaption, QStringLiteral("Reset of general setup values"));
  EXPECT_EQ(resetIcon, QMessageBox::NoIcon);
  EXPECT_EQ(profile, before);
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(GeneralSetupProfileTest, ResetAnsweredYesRestoresEveryInstallationValue) {
  // The window rectangle constants count from 1 and the array from 0. This rectangle and the
  // fonts, tree options and printout choices below have no control in these tests, so they show
  // that the reset reaches beyond the pages.
  profile.windowRects[kTreeWindowRect - 1] = {1, 2, 3, 4};
  profile.treeFont.height = -99;
  profile.printoutFont.faceName = "Courier";
  profile.treeOptions.fill(true);
  profile.printoutChoices[3] = 1;
  // A pending page value: if closing after the reset still wrote the pages, this check would end
  // up in the profile and the last comparison would fail.
  setCheck(6, WindowsPage::kPrintouts, 1);
  answerReset(QMessageBox::Yes);
  test::clickControl(*window, GeneralSetupWindow::kReset);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_TRUE(window.isNull());
  // The expected profile is built with the same machine values, as the reset keeps those.
  EXPECT_EQ(profile, Profile(profile.machine));
}

TEST_F(GeneralSetupWindowTest, HelpShowsTopic19) {
  test::clickControl(*window, GeneralSetupWindow::kHelp);
  EXPECT_EQ(help.topics, std::vector<int>{19});
}

struct AutoOpenCase {
  const char* name;
  std::string typed;
  std::string written;
};

// The quotes make an empty name visible in the test output.
void PrintTo(const AutoOpenCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class GeneralSetupAutoOpenName : public testing::TestWithParam<AutoOpenCase> {};

TEST_P(GeneralSetupAutoOpenName, GenIsAppendedUnlessTheNameEndsInIt) {
  EXPECT_EQ(autoOpenFileName(GetParam().typed), GetParam().written);
}

// The ending is recognised in any mix of upper and lower case, but something has to stand before
// it: ".gen" alone is taken as a name and becomes ".gen.gen". A full name is cut to 36 characters
// first, as 36 + 4 = 40.
INSTANTIATE_TEST_SUITE_P(
    Names, GeneralSetupAutoOpenName,
    testing::Values(AutoOpenCase{"Empty", "", ".gen"}, AutoOpenCase{"Bare", "family", "family.gen"},
                    AutoOpenCase{"EndsInGen", "FAMILY.GEN", "FAMILY.GEN"},
                    AutoOpenCase{"EndsInGenMixedCase", "x.Gen", "x.Gen"},
                    AutoOpenCase{"OnlyTheExtension", ".gen", ".gen.gen"},
                    AutoOpenCase{"OtherExtension", "a.txt", "a.txt.gen"},
                    AutoOpenCase{"WithFolders", "c:\\db\\fam", "c:\\db\\fam.gen"},
                    // A name of the full 40 characters keeps its ".gen" within the profile's field.
                    AutoOpenCase{"FortyCharacters", std::string(40, 'n'),
                                 std::string(36, 'n') + ".gen"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty value means that the text is refused, which in the window leaves the old number in
// place.
struct SaveAfterCase {
  const char* name;
  const char* text;
  std::optional<std::int16_t> value;
};

void PrintTo(const SaveAfterCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class GeneralSetupSaveAfter : public testing::TestWithParam<SaveAfterCase> {};

TEST_P(GeneralSetupSaveAfter, OnlyUnsignedNumbersAreTaken) {
  EXPECT_EQ(unsignedNumber(GetParam().text), GetParam().value);
}

// Blanks around the digits are accepted, while a sign, even a plus, or a letter after the digits
// refuses the whole text instead of taking the part before it.
INSTANTIATE_TEST_SUITE_P(Texts, GeneralSetupSaveAfter,
                         testing::Values(SaveAfterCase{"Twelve", "12", 12},
                                         SaveAfterCase{"Zero", "0", 0},
                                         SaveAfterCase{"Blanks", " 5 ", 5},
                                         SaveAfterCase{"ThreeDigits", "999", 999},
                                         SaveAfterCase{"Letters", "abc", std::nullopt},
                                         SaveAfterCase{"Empty", "", std::nullopt},
                                         SaveAfterCase{"Negative", "-1", std::nullopt},
                                         SaveAfterCase{"TrailingLetter", "1a", std::nullopt},
                                         SaveAfterCase{"PlusSign", "+3", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kinvela
