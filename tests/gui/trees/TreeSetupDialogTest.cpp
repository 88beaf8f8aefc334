/*
 * Drives the tree setup dialog with simulated clicks and keys and compares three things: the state
 * of its boxes and radios, the options kept in the profile, and the tree request that OK hands on.
 * The first fixture builds the dialog directly; trees for the screen turn up in windows(), trees
 * for paper in a list filled by a recording opener. Options travel from the profile into the boxes
 * when the dialog is built, and back when a kind is chosen or the dialog ends, so a test sets the
 * profile first and builds the dialog second. The last fixture goes through the main window
 * instead and follows how long a tree window lives.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "core/database/Person.h"
#include "core/database/ProfileFile.h"
#include "core/trees/TreeLayout.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonRowView.h"
#include "gui/look/Check3D.h"
#include "gui/look/ControlHost.h"
#include "gui/look/Edit3D.h"
#include "gui/look/Radio3D.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/trees/TreeSetupDialog.h"
#include "shell/ProgramTest.h"
#include "trees/TreeTestSupport.h"

namespace kinvela {
namespace {

class TreeSetupTest : public test::TreeWindowFixture {
 protected:
  // Holds the request by value, so it can be inspected after the opener call has returned.
  struct PrintRequest {
    TreeRequest request;
    TreeOutput output;
  };

  // withPrinting: a print window opener that records what it is asked for.
  TreeSetupDialog& makeDialog(bool withPrinting = false) {
    // Left as constructed when printing is not wanted; the dialog then greys the suns, the poster
    // and the book form.
    TreeSetupDialog::PrintOpener opener;
    if (withPrinting) {
      opener = [this](const TreeRequest& request, TreeOutput output) {
        printed.push_back({request, output});
      };
    }
    // A second call in the same test destroys the earlier dialog, so references and control
    // pointers taken from it end here. The profile and the list of printed requests carry over.
    dialog = std::make_unique<TreeSetupDialog>(nullptr, context(), opener);
    dialog->show();
    return *dialog;
  }
  // Reads boxes and radios alike: 0 is off, 1 is on, 2 is grey. A 2 hides whether the choice
  // behind it is on or off; remembered() tells that.
  int state(int id) const { return dialog->control<ThreeStateButton>(id)->getCheck(); }
  void click(int id) { QTest::mouseClick(dialog->control(id), Qt::LeftButton, {}, QPoint(4, 4)); }
  void choosePerson(const QString& name) {
    QTest::keyClicks(dialog->personCombo()->editField(), name);
  }
  // Keys add to what the field holds, so the starting "99" has to go first. An empty text leaves
  // the field empty, which the tests of refused input use.
  void typeGenerations(const QString& text) {
    auto* edit = dialog->control<Edit3D>(TreeSetupDialog::kGenerations);
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // Call it before makeDialog(). Flags count from 1 and the array from 0, so flag 16 is element
  // 15; flags not listed are switched off.
  void setRemembered(std::initializer_list<int> flags) {
    world.profile.treeOptions.fill(false);
    for (int k : flags) world.profile.treeOptions[static_cast<std::size_t>(k - 1)] = true;
  }
  // Looks at the profile, not at the box: a box just clicked can differ from it until the dialog
  // writes its choices back.
  bool remembered(int flag) const {
    return world.profile.treeOptions[static_cast<std::size_t>(flag - 1)];
  }

  std::unique_ptr<TreeSetupDialog> dialog;
  std::vector<PrintRequest> printed;
};

TEST_F(TreeSetupTest, StartsFromTheProfileWithEveryBoxEnabled) {
  setRemembered({1, 2, 6, 16, 17});
  world.profile.userFieldLabels = {"Farm", "Church", "Ship"};
  makeDialog();
  // Box ids follow the flags without a gap: flag 1 is kFirstOption itself, flag 18 is kFirstOption
  // + 17.
  for (int flag = 1; flag <= 18; ++flag) {
    EXPECT_EQ(state(TreeSetupDialog::kFirstOption + flag - 1), remembered(flag) ? 1 : 0)
        << "flag " << flag;
  }
  // The user field labels of the profile become box texts; the first and the third of the three
  // are checked.
  EXPECT_EQ(dialog->control<Check3D>(163)->text(), QStringLiteral("Farm"));
  EXPECT_EQ(dialog->control<Check3D>(165)->text(), QStringLiteral("Ship"));
  EXPECT_EQ(dialog->control<Edit3D>(TreeSetupDialog::kGenerations)->text(), QStringLiteral("99"));
  EXPECT_EQ(state(TreeSetupDialog::kFirstKind), 1);
  EXPECT_EQ(state(TreeSetupDialog::kScreen), 1);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Setup of trees"));
  // Without a print window those choices stay grey, even after a kind is chosen.
  const auto printChoicesAreGrey = [this] {
    for (int id : {115, 116, TreeSetupDialog::kPoster, TreeSetupDialog::kBookForm}) {
      EXPECT_FALSE(dialog->control(id)->isEnabled()) << id;
      EXPECT_EQ(state(id), 2) << id;
    }
  };
  printChoicesAreGrey();
  click(TreeSetupDialog::kFirstKind + kDescendantTree - 1);
  printChoicesAreGrey();
  EXPECT_EQ(dialog->output(), kToScreen);
  test::saveScreenshot(*dialog, QStringLiteral("TreeSetupDialog"));
  // The same four controls with an opener present: enabled and off, since the first kind and the
  // screen are the choices checked at the start.
  makeDialog(true);
  for (int id : {115, 116, TreeSetupDialog::kPoster, TreeSetupDialog::kBookForm}) {
    EXPECT_TRUE(dialog->control(id)->isEnabled()) << id;
    EXPECT_EQ(state(id), 0) << id;
  }
}

// A destination is chosen, then a kind: the boxes and radios that do not apply turn grey,
// and OK sends the tree where the output says.
struct KindCase {
  const char* name;
  TreeKind kind;
  int destination;  // radio clicked before the kind
  // Expected states of boxes 166, 167 and 168 after both clicks.
  int spouse, index, ancestorNumber;
  std::array<int, 3> destinations;  // states of 120, 121, 122
  TreeOutput output;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }

class TreeSetupKindTest : public TreeSetupTest, public testing::WithParamInterface<KindCase> {};

TEST_P(TreeSetupKindTest, GreyStatesAndOutputFollowTheKind) {
  const KindCase& c = GetParam();
  // With all three choices on, an enabled box must read 1 and a grey one 2, so a 0 would mean a
  // lost choice.
  setRemembered({16, 17, 18});
  makeDialog(true);
  // The destination goes first because the click on the kind is what applies the grey rules. In
  // the combination case, 122 is already checked when the kind is chosen, and so box 167 comes out
  // enabled.
  click(c.destination);
  click(TreeSetupDialog::kFirstKind + c.kind - 1);
  EXPECT_EQ(state(166), c.spouse);
  EXPECT_EQ(state(167), c.index);
  EXPECT_EQ(state(168), c.ancestorNumber);
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::array<int, 3>{state(120), state(121), state(122)}), c.destinations);
  EXPECT_EQ(dialog->output(), c.output);
  // A grey box leaves the remembered choice alone.
  EXPECT_TRUE(remembered(16) && remembered(17) && remembered(18));

  choosePerson(QStringLiteral("Jens"));
  click(TreeSetupDialog::kOk);
  // Exactly one of the two routes may be used: a screen tree opens a window and prints nothing,
  // any other output reaches the opener and opens no tree window.
  if (c.output == kToScreen) {
    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows()[0]->request().kind, c.kind);
    EXPECT_EQ(windows()[0]->request().person, kJens);
    EXPECT_TRUE(printed.empty());
  } else {
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].output, c.output);
    EXPECT_EQ(printed[0].request.kind, c.kind);
    EXPECT_TRUE(windows().empty());
  }
  EXPECT_TRUE(dialog->isVisible()) << "OK leaves the dialog open";
}

// One case for each of the six kinds. Both suns expect {2, 1, 2} although one starts from 120 and
// the other from 122: a sun moves the check to 121 and greys its neighbours. The names become part
// of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EachKind, TreeSetupKindTest,
    testing::Values(
        KindCase{"AncestorOnScreen", kAncestorTree, 120, 2, 2, 1, {1, 0, 0}, kToScreen},
        KindCase{"DescendantAsPoster", kDescendantTree, 121, 1, 2, 2, {0, 1, 0}, kToPoster},
        KindCase{"CombinationInBookForm", kCombinationTree, 122, 1, 1, 1, {0, 0, 1}, kToBookForm},
        KindCase{"CompleteOnScreen", kCompleteTree, 120, 2, 2, 2, {1, 0, 0}, kToScreen},
        KindCase{
            "DescendantSunFromScreen", kDescendantSun, 120, 1, 2, 2, {2, 1, 2}, kToDescendantSun},
        KindCase{"AncestorSunFromBookForm", kAncestorSun, 122, 2, 2, 1, {2, 1, 2}, kToAncestorSun}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// After a sun the destination left checked is the poster's.
TEST_F(TreeSetupTest, ALeftSunKeepsThePosterDestination) {
  makeDialog(true);
  // The sun turns the destinations into {2, 1, 2}; the tree chosen next only frees 120 and 122,
  // which come back unchecked.
  click(115);
  click(TreeSetupDialog::kFirstKind + kDescendantTree - 1);
  EXPECT_EQ((std::array<int, 3>{state(120), state(121), state(122)}),
            (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(dialog->output(), kToPoster);
}

TEST_F(TreeSetupTest, ABoxEnabledAgainShowsTheChoiceLastMadeWhileEnabled) {
  setRemembered({TreeOptions::kSpouse});
  makeDialog();
  click(TreeSetupDialog::kFirstKind + kDescendantTree - 1);
  EXPECT_EQ(state(166), 1);
  click(166);
  EXPECT_EQ(state(166), 0);
  click(TreeSetupDialog::kFirstKind + kAncestorTree - 1);
  EXPECT_EQ(state(166), 2);
  // The click on the kind stored the 0 before the box turned grey; the grey state itself is not
  // stored as a choice.
  EXPECT_FALSE(remembered(TreeOptions::kSpouse));
  click(TreeSetupDialog::kFirstKind + kCombinationTree - 1);
  EXPECT_EQ(state(166), 0);
  // Now the other way round: on again, greyed by the ancestor tree, and back to 1 with the
  // descendant tree.
  click(166);
  click(TreeSetupDialog::kFirstKind + kAncestorTree - 1);
  click(TreeSetupDialog::kFirstKind + kDescendantTree - 1);
  EXPECT_EQ(state(166), 1);
}

// The boxes are read before OK greys them: "Spouse" still counts for the first tree.
TEST_F(TreeSetupTest, SpouseCountsUntilAKindIsChosen) {
  setRemembered({TreeOptions::kSpouse});
  makeDialog();
  choosePerson(QStringLiteral("Jens"));
  click(TreeSetupDialog::kOk);
  EXPECT_EQ(state(166), 2);
  // This kind was already checked, so the click changes no choice; the box is grey before and
  // after it, and the second OK reads it as off.
  click(TreeSetupDialog::kFirstKind + kAncestorTree - 1);
  click(TreeSetupDialog::kOk);
  ASSERT_EQ(windows().size(), 2u);
  EXPECT_TRUE(windows()[0]->request().options.flag(TreeOptions::kSpouse));
  EXPECT_FALSE(windows()[1]->request().options.flag(TreeOptions::kSpouse));
  // Two windows of their own.
  EXPECT_NE(&windows()[0]->layout(), &windows()[1]->layout());
  // The option differs between the two requests, yet an ancestor tree has the same number of boxes
  // with it and without it.
  EXPECT_EQ(windows()[0]->layout().nodeCount, windows()[1]->layout().nodeCount);
  EXPECT_TRUE(remembered(TreeOptions::kSpouse));
}

// OK reads the boxes before it greys them: a screen tree still takes "Index" and greys
// it; a book form chosen after it without a kind is read with the grey box, and only
// then enables it.
TEST_F(TreeSetupTest, BookFormWithoutChoosingAKindHasNoIndex) {
  setRemembered({TreeOptions::kIndex});
  makeDialog(true);
  choosePerson(QStringLiteral("Jens"));
  click(TreeSetupDialog::kOk);
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_TRUE(windows()[0]->request().options.flag(TreeOptions::kIndex));
  EXPECT_EQ(state(167), 2);
  // Choosing a destination does not run the grey rules, so box 167 is still grey when the next OK
  // reads it.
  click(TreeSetupDialog::kBookForm);
  click(TreeSetupDialog::kOk);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].output, kToBookForm);
  EXPECT_FALSE(printed[0].request.options.flag(TreeOptions::kIndex));
  // That OK has enabled the box after reading it, and the 1 comes from the profile, which the grey
  // spell left alone. Only the third OK therefore sends the index.
  EXPECT_EQ(state(167), 1);
  click(TreeSetupDialog::kOk);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_TRUE(printed[1].request.options.flag(TreeOptions::kIndex));
}

TEST_F(TreeSetupTest, TheGenerationLimitIsTakenAsTypedExceptForTheCompleteTree) {
  makeDialog();
  choosePerson(QStringLiteral("Jens"));
  // Blanks round the number are accepted and 65535 is still in range. The complete tree ignores
  // the field: 1 and 0 both become 99.
  const struct {
    TreeKind kind;
    const char* typed;
    int expected;
  } cases[] = {{kAncestorTree, "2", 2},
               {kAncestorTree, " 7 ", 7},
               {kDescendantTree, "65535", 65535},
               {kCompleteTree, "1", 99},
               {kCompleteTree, "0", 99}};
  for (const auto& c : cases) {
    click(TreeSetupDialog::kFirstKind + c.kind - 1);
    typeGenerations(QString::fromLatin1(c.typed));
    click(TreeSetupDialog::kOk);
    ASSERT_FALSE(windows().empty());
    // Windows of earlier cases stay open, so the newest is the last one.
    EXPECT_EQ(windows().back()->request().generations, c.expected) << c.typed;
  }
  click(TreeSetupDialog::kFirstKind + kAncestorTree - 1);
  typeGenerations(QStringLiteral("0"));
  click(TreeSetupDialog::kOk);
  EXPECT_EQ(windows().back()->layout().nodeCount, 1) << "the start person alone";
}

TEST_F(TreeSetupTest, OkDoesNothingWithoutANumberOrAPerson) {
  makeDialog();
  choosePerson(QStringLiteral("Jens"));
  // A person is chosen throughout, so the number alone stops OK: empty, not a number, signed,
  // above 65535, or with a blank inside. None of these brings up a message.
  for (const char* typed : {"", "abc", "-1", "70000", "1 2", "+3"}) {
    typeGenerations(QString::fromLatin1(typed));
    click(TreeSetupDialog::kOk);
    EXPECT_TRUE(windows().empty()) << '"' << typed << '"';
  }
  EXPECT_TRUE(dialogs.messages.empty());

  typeGenerations(QStringLiteral("3"));
  // Takes the selection away while the number is valid; unlike a bad number, a missing person is
  // reported.
  dialog->personCombo()->list()->showRow(std::nullopt);
  click(TreeSetupDialog::kOk);
  EXPECT_TRUE(windows().empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("You must first choose a person"));
}

TEST_F(TreeSetupTest, ADoubleClickInThePersonListIsOk) {
  makeDialog();
  PersonRowView& list = *dialog->personCombo()->list();
  choosePerson(QStringLiteral("Lise"));
  const QModelIndex row = list.currentIndex();
  ASSERT_TRUE(row.isValid());
  // An item view gets its mouse events on the viewport, and visualRect() is in viewport
  // coordinates, so the clicks below go there and not to the list itself.
  const QPoint at = list.visualRect(row).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_EQ(windows()[0]->request().person, kLise);
}

TEST_F(TreeSetupTest, ExitKeepsTheBoxChoicesAndHelpShowsTopic13) {
  setRemembered({1, 2});
  makeDialog();
  click(TreeSetupDialog::kFirstOption);      // "ID #" off
  click(TreeSetupDialog::kFirstOption + 9);  // "Birth name" on
  // A click on a box changes the box only; the profile still has the old value until Exit.
  EXPECT_TRUE(remembered(1));
  click(TreeSetupDialog::kHelp);
  EXPECT_EQ(help.topics, std::vector<int>{13});
  click(TreeSetupDialog::kExit);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), TreeSetupDialog::kExit);
  EXPECT_FALSE(remembered(1));
  EXPECT_TRUE(remembered(2));
  EXPECT_TRUE(remembered(10));
}

// Escape and the window's close button end the dialog as "&Exit" does, without losing
// the box choices made since the last tree.
TEST_F(TreeSetupTest, EscapeAndCloseKeepTheBoxChoicesToo) {
  for (const bool escape : {true, false}) {
    // Reset in each pass, or flag 3 stored by the Escape pass would let the close pass succeed
    // without storing anything.
    setRemembered({1});
    makeDialog();
    click(TreeSetupDialog::kFirstOption + 2);  // birth "place" on
    if (escape) {
      QTest::keyClick(dialog.get(), Qt::Key_Escape);
    } else {
      dialog->close();
    }
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(remembered(3)) << (escape ? "Escape" : "close");
    EXPECT_TRUE(remembered(1));
  }
}

TEST_F(TreeSetupTest, WorksFromTheKeyboard) {
  makeDialog();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  // Nothing was clicked before, so this also checks that the dialog opens with the focus in the
  // person field.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Jens"));
  // Bounded to four tabs, so that a changed tab order fails the assertion below instead of looping
  // for ever.
  for (int tabs = 0;
       tabs < 4 && controlId(*QApplication::focusWidget()) != TreeSetupDialog::kFirstKind; ++tabs) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(controlId(*QApplication::focusWidget()), TreeSetupDialog::kFirstKind);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(state(TreeSetupDialog::kFirstKind + kDescendantTree - 1), 1);
  EXPECT_EQ(state(166), 0) << "the grey rules ran";
  // A button's accelerator clicks it a moment later.
  QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([this] { return windows().size() == 1; }));
  EXPECT_EQ(windows()[0]->request().kind, kDescendantTree);
  EXPECT_EQ(windows()[0]->request().person, kJens);
  // A tree window has just been shown, so the dialog is made active again before it gets the
  // Return key.
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  QTest::keyClick(dialog.get(), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([this] { return windows().size() == 2; })) << "Enter is OK";
  QTest::keyClick(dialog.get(), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
}

// The program opens the setup for "&Trees"; its windows close when another database is
// opened in its place.
class TreesInTheProgramTest : public test::ProgramTest {
 protected:
  // The main window with two persons, and a tree window opened through its setup.
  QPointer<QWidget> openTreeWindow() {
    window_ = std::make_unique<MainWindow>(app_);
    EXPECT_TRUE(window_->menuAction(1201)->isEnabled());
    for (const char* name : {"Hans Berg", "Anna Berg"}) {
      Person& person = *window_->database().persons.addPerson();
      person.setTextSlot(Person::kNameSlot, name);
    }
    QPointer<QWidget> tree;
    // Has to be registered before the command runs: the setup opens inside runCommand() and the
    // handler works it from there. The captured locals are still alive then, and the click on Exit
    // lets the command return.
    test::whenDialogOpens(QStringLiteral("TREE_SETUP"), [&](QWidget& dialog) {
      auto& setup = static_cast<TreeSetupDialog&>(dialog);
      QTest::keyClicks(setup.personCombo()->editField(), QStringLiteral("Anna"));
      QTest::mouseClick(setup.control(TreeSetupDialog::kOk), Qt::LeftButton, {}, QPoint(4, 4));
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TreeWindow*>(widget)) tree = widget;
      }
      // The setup blocks only the main window: the tree window, owned by no window, stays
      // usable beside it.
      EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
      EXPECT_TRUE(tree && tree->parentWidget() == nullptr);
      QTest::mouseClick(setup.control(TreeSetupDialog::kExit), Qt::LeftButton, {}, QPoint(4, 4));
    });
    window_->runCommand(1201);
    EXPECT_TRUE(tree && tree->isVisible());
    return tree;
  }
  // True once the window is both hidden and destroyed. Deferred deletions wait for an event loop,
  // which does not run here, so they are delivered by hand before the pointer is tested.
  static bool closed(QPointer<QWidget>& tree) {
    if (tree && tree->isVisible()) return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return tree.isNull();
  }
};

TEST_F(TreesInTheProgramTest, TreeWindowsCloseWhenTheDatabaseIsReplaced) {
  QPointer<QWidget> tree = openTreeWindow();
  ASSERT_TRUE(tree);
  // The helper chooses no kind, so the tree is of the first one.
  EXPECT_EQ(tree->windowTitle(), QStringLiteral("Ancestortree"));
  window_->runCommand(1103);  // Save keeps the database
  EXPECT_TRUE(tree && tree->isVisible());
  window_->runCommand(1101);  // New
  EXPECT_TRUE(closed(tree));
}

TEST_F(TreesInTheProgramTest, TreeWindowsCloseWithTheProgramAndKeepTheirPlace) {
  QPointer<QWidget> tree = openTreeWindow();
  ASSERT_TRUE(tree);
  tree->setGeometry(40, 50, 500, 300);
  window_->close();
  EXPECT_TRUE(closed(tree));
  // The rectangle is kept as left, top, right and bottom: 40 + 500 = 540 and 50 + 300 = 350. The
  // main window is closed but not yet destroyed, so its profile can still be read.
  EXPECT_EQ(window_->profile().windowRects[kTreeWindowRect - 1], (WindowRect{40, 50, 540, 350}));

  tree = openTreeWindow();
  // Destroys the main window without closing it first, the other way a database can go away under
  // an open tree.
  window_.reset();
  EXPECT_TRUE(closed(tree)) << "no window outlives the database it shows";
}

}  // namespace
}  // namespace kinvela
