/*
 * Drives real tree windows with synthetic mouse, wheel, key and menu input and checks what the
 * window reports afterwards. A test opens a window through the fixture, acts on its canvas, bars
 * or menu, and reads the result from the window's state, its layout, the shared profile or the
 * recorded dialogs and help topics. Small families with known numbers serve the tests of
 * selection, finding and menus, while a generated database gives a tree large enough for scrolling
 * and dragging. Resizes and mode switches are followed by a round of event processing where
 * visibility or sizes are read next. Handlers for dialogs are registered before the input that
 * opens the dialog, because the outcome is checked directly after that input.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/database/Person.h"
#include "core/database/SampleDatabase.h"
#include "core/trees/TreeLayout.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonRowView.h"
#include "gui/look/ControlHost.h"
#include "gui/shell/StatusBar.h"
#include "gui/trees/TreeCanvas.h"
#include "gui/trees/TreeFindDialog.h"
#include "gui/trees/TreeWindowState.h"
#include "trees/TreeTestSupport.h"

namespace kinvela {
namespace {

using test::boxOf;
using test::boxOnCanvas;
using test::clickCanvas;

class TreeWindowTest : public test::TreeWindowFixture {
 protected:
  // Gives 0 when the window has no current person. The persons here are numbered from 1, so 0
  // fails a comparison with any of them instead of crashing the test.
  static int current(const TreeWindow& window) {
    const Person* person = window.state().currentPerson();
    return person != nullptr ? person->number() : 0;
  }
  // The window's current box lies wholly inside its client area.
  static bool currentBoxIsShown(const TreeWindow& window) {
    // The node is dereferenced unchecked, so a caller must have a current box. The position is in
    // canvas coordinates and may be negative when the box is scrolled off the top or left, hence
    // the tests against 0 as well as against the client size.
    const TreeNode& node = *window.state().currentNode();
    const QPoint at = boxOnCanvas(window, node);
    return at.x() >= 0 && at.y() >= 0 && at.x() + node.width <= window.state().clientWidth() &&
           at.y() + node.height <= window.state().clientHeight();
  }
};

TEST_F(TreeWindowTest, TitlesNameTheKindAndTheStartPersonIsFramed) {
  const struct {
    TreeKind kind;
    const char* title;
  } kinds[] = {{kAncestorTree, "Ancestortree"},
               {kDescendantTree, "Descendanttree"},
               {kCombinationTree, "Combinationtree"},
               {kCompleteTree, "Complete tree"}};
  // Each round opens a further window on Peter, so the kinds are compared from the same start
  // person. In detail mode the scroll bar shows and the status bar is hidden; the overview
  // reverses both.
  for (const auto& k : kinds) {
    TreeWindow& window = open(k.kind, kPeter);
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(k.title));
    EXPECT_EQ(current(window), kPeter) << k.title;
    EXPECT_TRUE(window.state().currentNode()->framed);
    EXPECT_FALSE(window.state().overview());
    EXPECT_TRUE(window.horizontalBar()->isVisible());
    EXPECT_FALSE(window.statusBar()->isVisible());
    EXPECT_FALSE(window.windowIcon().isNull());
  }
}

// Each step: a menu command and the person current after it (unchanged when the target
// is missing or has no box).
TEST_F(TreeWindowTest, FatherMotherAndFirstChildMoveThroughTheTree) {
  // The steps form one walk: each starts from the person the step before left current, so their
  // order matters. Jens goes to Peter, then to Anna, stays there for two commands, returns to
  // Peter and ends at Hans.
  TreeWindow& window = open(kAncestorTree, kJens);
  const struct {
    int command;
    int expected;
  } steps[] = {
      {TreeWindow::kFirstChild, kJens},  // the start person's children have no boxes
      {TreeWindow::kFather, kPeter},
      {TreeWindow::kMother, kAnna},
      {TreeWindow::kMother, kAnna},  // no parents in the database
      {TreeWindow::kFather, kAnna},
      {TreeWindow::kFirstChild, kPeter},  // Karen, the first child, has no box
      {TreeWindow::kFather, kHans},
  };
  int framed = 0;
  for (const auto& step : steps) {
    window.menuAction(step.command)->trigger();
    EXPECT_EQ(current(window), step.expected) << "after command " << step.command;
    framed = 0;
    for (const auto& root : window.layout().roots) {
      // Adds 1 for each framed box in the whole tree. A total of 1 shows that moving the frame
      // also took it off the box left behind, which a look at the current box alone would not
      // reveal.
      forEachNode(static_cast<const TreeNode&>(*root),
                  [&](const TreeNode& n) { framed += n.framed; });
    }
    EXPECT_EQ(framed, 1);
    EXPECT_TRUE(currentBoxIsShown(window));
  }
}

// Clicks at points relative to Maria's box in Jens's ancestor tree.
TEST_F(TreeWindowTest, AClickStrictlyInsideABoxMakesItsPersonCurrent) {
  TreeWindow& window = open(kAncestorTree, kJens);
  const TreeNode& maria = boxOf(window, kMaria);
  const TreeNode& peter = boxOf(window, kPeter);
  // Measured once, before any click. The clicks that should miss come first and leave Jens
  // current; the hit comes last, since choosing a person may move the picture and make this point
  // stale.
  const QPoint box = boxOnCanvas(window, maria);
  ASSERT_EQ(maria.generation, peter.generation);
  // The third click lands one unit below Peter's box. With Peter's bottom at 40 and Maria's top at
  // 50 its offset from Maria is 40 - 50 + 1 = -9, which is 41. Were the gap not wider than 1, that
  // point would touch Maria's box and the case would prove nothing.
  ASSERT_GT(maria.y, peter.y + peter.height + 1) << "a gap between the two boxes";
  const struct {
    const char* where;
    QPoint at;
    int expected;
  } clicks[] = {
      {"top edge", box + QPoint(5, 0), kJens},
      {"left edge of the column", box + QPoint(0, 5), kJens},
      {"between Peter and Maria", box + QPoint(5, peter.y + peter.height - maria.y + 1), kJens},
      {"inside the name line", box + QPoint(5, 5), kMaria},
  };
  for (const auto& click : clicks) {
    clickCanvas(window, click.at);
    EXPECT_EQ(current(window), click.expected) << click.where;
  }
}

TEST_F(TreeWindowTest, ADoubleClickShowsTheClickedPersonsOverview) {
  TreeWindow& window = open(kDescendantTree, kHans);
  const QPoint lise = boxOnCanvas(window, boxOf(window, kLise)) + QPoint(5, 5);
  QString caption;
  // The handler copies the title while the dialog still exists and then closes it, so the test can
  // go on and compare the text afterwards.
  test::whenDialogOpens(QStringLiteral("P_DATA_SHORT"), [&](QWidget& dialog) {
    caption = dialog.windowTitle();
    dialog.close();
  });
  // A double click begins with a click.
  QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, lise);
  QTest::mouseDClick(window.canvas(), Qt::LeftButton, {}, lise);
  EXPECT_EQ(current(window), kLise);
  EXPECT_TRUE(caption.contains(QStringLiteral("Lise Berg"))) << caption.toStdString();
}

// Without a mouse, Enter shows the current person's overview as a double click does.
TEST_F(TreeWindowTest, EnterShowsTheCurrentPersonsOverview) {
  TreeWindow& window = open(kDescendantTree, kHans);
  window.runCommand(TreeWindow::kFirstChild);
  // Makes sure the selection has left the start person. Otherwise an overview that kept showing
  // Hans would pass the title check below.
  ASSERT_NE(current(window), kHans);
  const int child = current(window);
  const std::string name = world.person(child).name();
  // Qt reports the main Enter key and the one on the keypad as different keys, so both are tried.
  // The caption is declared inside the loop, so the title from the first key cannot satisfy the
  // check for the second.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    QString caption;
    test::whenDialogOpens(QStringLiteral("P_DATA_SHORT"), [&](QWidget& dialog) {
      caption = dialog.windowTitle();
      dialog.close();
    });
    QTest::keyClick(&window, key);
    EXPECT_TRUE(caption.contains(QString::fromStdString(name))) << caption.toStdString();
  }
}

// An ancestor reached along two lines has two boxes; a click on either makes it current
// there.
TEST_F(TreeWindowTest, EachBoxOfAPersonShownTwiceCanBeChosen) {
  // Jens and his cousin Nina (11, daughter of Karen and Carl) have a son, Tom (13).
  world.add({"Nina Dahl", false, "", "", ""});
  world.add({"Carl Dahl", true, "", "", ""});
  world.add({"Tom Berg", true, "", "", ""});
  // The fixture's persons end at 10, so the three added ones become 11, 12 and 13 in the order of
  // adding. Carl is therefore husband 12 here, and Nina, child 11, must exist before she is made
  // the wife of Jens.
  couple(12, kKaren, {11});
  couple(kJens, 11, {13});
  TreeWindow& window = open(kAncestorTree, 13);
  // Hans is reached from Tom through Jens and Peter, and again through Nina and Karen. The
  // pointers refer to nodes of the window's layout, so they can be compared with the current node
  // later.
  std::vector<const TreeNode*> hansBoxes;
  for (const auto& root : window.layout().roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& n) {
      if (n.person->number() == kHans) hansBoxes.push_back(&n);
    });
  }
  ASSERT_EQ(hansBoxes.size(), 2u);
  EXPECT_NE(hansBoxes[0]->ancestorNumber, hansBoxes[1]->ancestorNumber);
  // Big enough to show the whole tree from its top left.
  window.resize(1400, 900);
  // Lets the resize reach the window before its client width is read. The check that follows
  // confirms that the full width fits, which the later expectation of an origin at 0 relies on.
  QCoreApplication::processEvents();
  ASSERT_GE(window.state().clientWidth(), window.layout().totalWidth);
  for (const TreeNode* box : hansBoxes) {
    // Peter is chosen first in each round, so neither box of Hans is current when it is clicked
    // and the click itself has to bring about the change.
    clickCanvas(window, boxOnCanvas(window, boxOf(window, kPeter)) + QPoint(5, 5));
    ASSERT_EQ(window.state().originX(), 0);
    clickCanvas(window, boxOnCanvas(window, *box) + QPoint(5, 5));
    // Compares nodes, not persons: both boxes belong to Hans, so a check of the person number
    // would pass even if the wrong one had been chosen.
    EXPECT_EQ(window.state().currentNode(), box);
  }
}

TEST_F(TreeWindowTest, FindPersonMakesAPersonOfTheTreeCurrent) {
  TreeWindow& window = open(kAncestorTree, kJens);
  test::whenDialogOpens(QStringLiteral("TREEFINDPERSON"), [](QWidget& dialog) {
    auto& find = static_cast<TreeFindDialog&>(dialog);
    // Eva is the mother of Maria and so has a box in Jens's tree. Typing the first name into the
    // edit field is enough to pick her before OK is clicked.
    QTest::keyClicks(find.personCombo()->editField(), QStringLiteral("Eva"));
    QTest::mouseClick(find.control<QPushButton>(TreeFindDialog::kOk), Qt::LeftButton);
  });
  window.menuAction(TreeWindow::kFindPerson)->trigger();
  EXPECT_EQ(current(window), kEva);
  EXPECT_TRUE(currentBoxIsShown(window));
  EXPECT_TRUE(dialogs.messages.empty());
}

// The list holds only the tree's persons: Otto is not there, so nothing is chosen.
TEST_F(TreeWindowTest, FindPersonSaysSoForAPersonWithoutABoxAndStays) {
  TreeWindow& window = open(kAncestorTree, kJens);
  bool stayedOpen = false;
  test::whenDialogOpens(QStringLiteral("TREEFINDPERSON"), [&](QWidget& dialog) {
    auto& find = static_cast<TreeFindDialog&>(dialog);
    // Clears the choice in the list, so OK is clicked with nobody chosen.
    find.personCombo()->list()->showRow(std::nullopt);
    QTest::mouseClick(find.control<QPushButton>(TreeFindDialog::kOk), Qt::LeftButton);
    // Must be read between OK and Cancel. After Cancel the dialog is gone either way, and the test
    // could not tell whether OK had left it open.
    stayedOpen = find.isVisible();
    QTest::mouseClick(find.control<QPushButton>(TreeFindDialog::kCancel), Qt::LeftButton);
  });
  window.menuAction(TreeWindow::kFindPerson)->trigger();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("The person is not in the tree"));
  EXPECT_EQ(current(window), kJens);
}

TEST_F(TreeWindowTest, FindPersonListsOnlyThePersonsOfItsTree) {
  TreeWindow& window = open(kAncestorTree, kJens);
  // Starts at -1, a count no model returns, so a handler that did not run cannot pass for an empty
  // list.
  int rows = -1;
  test::whenDialogOpens(QStringLiteral("TREEFINDPERSON"), [&](QWidget& dialog) {
    rows = static_cast<TreeFindDialog&>(dialog).personCombo()->list()->model()->rowCount();
    dialog.close();
  });
  window.menuAction(TreeWindow::kFindPerson)->trigger();
  // Persons and boxes can be compared directly because nobody appears twice in Jens's tree. With
  // an ancestor reached along two lines the two counts need not agree.
  EXPECT_EQ(rows, window.layout().nodeCount);
  EXPECT_EQ(rows, 7);  // Jens, his parents and their four parents
}

TEST_F(TreeWindowTest, OverviewShrinksTheTreeAndShowsTheStatusBar) {
  TreeWindow& window = open(kDescendantTree, kHans);
  // One menu item serves both directions, and its text names the mode it leads to: Overview while
  // the detail is shown, Detail while the overview is shown.
  QAction* mode = window.menuAction(TreeWindow::kToggleMode);
  EXPECT_EQ(mode->text(), QStringLiteral("&Overview"));
  mode->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.state().overview());
  EXPECT_EQ(mode->text(), QStringLiteral("&Detail"));
  EXPECT_FALSE(window.horizontalBar()->isVisible());
  EXPECT_FALSE(window.verticalBar()->isVisible());
  ASSERT_TRUE(window.statusBar()->isVisible());
  const auto& cells = window.statusBar()->cells();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].text, std::to_string(window.layout().nodeCount) + " persons");
  EXPECT_EQ(cells[1].text, "Hans Berg");
  // The whole tree fits at the overview's scale.
  const TreeWindowState& state = window.state();
  // Layout units times the scale give canvas pixels. A tree 3000 wide at scale 0.2 takes 600
  // pixels and just fits a client area of 600; the extra 0.5 allows for rounding.
  EXPECT_LE(window.layout().totalWidth * state.scale(), state.clientWidth() + 0.5);
  EXPECT_LE(window.layout().totalHeight * state.scale(), state.clientHeight() + 0.5);

  // A right click on the canvas leaves the overview, and the menu text and scroll bar must follow
  // just as they do when the menu item is used.
  clickCanvas(window, {5, 5}, Qt::RightButton);
  EXPECT_FALSE(window.state().overview());
  EXPECT_EQ(mode->text(), QStringLiteral("&Overview"));
  EXPECT_TRUE(window.horizontalBar()->isVisible());
}

// A generated database's complete tree is far larger than the window.
class LargeTreeWindowTest : public TreeWindowTest {
 protected:
  // Runs after the base fixture has set up its small family and replaces that database, so the
  // name constants of the fixture do not describe the persons here. The tests start from person 1
  // instead.
  LargeTreeWindowTest() { world.database = makeSampleDatabase({.personCount = 600, .seed = 7}); }
  TreeWindow& openComplete() { return open(kCompleteTree, 1); }
};

TEST_F(LargeTreeWindowTest, ChosenBoxesAreCentredInView) {
  TreeWindow& window = openComplete();
  // The tree must be several windows high. If it fitted the client area, the boxes would be
  // visible without any scrolling and the loop below would show nothing.
  ASSERT_GT(window.layout().totalHeight, 4 * window.state().clientHeight());
  const auto& rows = window.layout().generationTable;
  int checked = 0;
  for (const GenerationRow& row : rows) {
    // Takes every seventh person of a row, beginning with the first: a row of 15 gives those at 0,
    // 7 and 14. A row that is not empty thus contributes at least one box.
    for (std::size_t i = 0; i < row.persons.size(); i += 7) {
      window.selectPerson(*row.persons[i]);
      EXPECT_TRUE(currentBoxIsShown(window)) << "person " << row.persons[i]->number();
      ++checked;
    }
  }
  // Guards against passing with an empty or tiny table, where the loop would make hardly any
  // checks.
  EXPECT_GT(checked, 50);
  test::saveScreenshot(window, QStringLiteral("TreeWindowDetail"));
}

// Dragging the rectangle moves it within the client area; letting go over a box makes
// that person current and centres the rectangle on it; detail mode then shows it.
TEST_F(LargeTreeWindowTest, TheOverviewRectangleFollowsTheMouseAndChoosesTheDetail) {
  TreeWindow& window = openComplete();
  window.runCommand(TreeWindow::kToggleMode);
  QCoreApplication::processEvents();
  const TreeWindowState& state = window.state();
  // A copy, unlike the state reference, which follows the window. The width and height taken from
  // it are the ones from before the drag.
  const ViewRect start = state.viewRect();
  const int width = start.right - start.left;
  const int height = start.bottom - start.top;
  QWidget* canvas = window.canvas();
  // The middle of the rectangle, because a press has to land inside it to begin a drag.
  const QPoint grab(start.left + width / 2, start.top + height / 2);
  QTest::mousePress(canvas, Qt::LeftButton, {}, grab);
  ASSERT_TRUE(state.dragging());
  test::saveScreenshot(window, QStringLiteral("TreeWindowOverview"));
  // Built by hand to place the pointer far outside the canvas with the left button still held. The
  // rectangle must stop at the client edges and keep its size: 80 wide in a client area of 600, it
  // ends at 520 to 600.
  QMouseEvent far(QEvent::MouseMove, QPointF(10000, 10000), QPointF(10000, 10000), Qt::NoButton,
                  Qt::LeftButton, {});
  QCoreApplication::sendEvent(canvas, &far);
  EXPECT_EQ(state.viewRect().right, state.clientWidth());
  EXPECT_EQ(state.viewRect().bottom, state.clientHeight());
  EXPECT_EQ(state.viewRect().right - state.viewRect().left, width);

  // Let go over a box of the overview.
  const TreeNode& target = *window.layout().roots.back();
  const double s = state.scale();
  // Turns a point a little inside the target box into overview pixels. With a row at x = 500 and
  // scale 0.1 this is (500 + 3) * 0.1 + 1 = 51.3, cut to 51.
  const QPoint overBox(static_cast<int>((window.layout().row(target.generation).x + 3) * s + 1),
                       static_cast<int>((target.y + target.height / 2) * s));
  // Maps the pixel back to layout units, as 51 / 0.1 = 510. At a small scale one pixel covers many
  // units, so the box found there is taken as the expected one instead of assuming that it is
  // still the target.
  const TreeNode* chosen = state.nodeAt(static_cast<int>(std::lround(overBox.x() / s)),
                                        static_cast<int>(std::lround(overBox.y() / s)));
  ASSERT_NE(chosen, nullptr);
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, overBox);
  EXPECT_FALSE(state.dragging());
  EXPECT_EQ(state.currentNode(), chosen);
  EXPECT_EQ(window.statusBar()->cells().at(1).text, chosen->person->fieldText(1, false));
  window.runCommand(TreeWindow::kToggleMode);
  EXPECT_TRUE(currentBoxIsShown(window));
}

// Line clicks move the thumb at once and the picture when the button is let go.
TEST_F(LargeTreeWindowTest, ScrollBarsMoveThePictureWhenTheButtonIsReleased) {
  TreeWindow& window = openComplete();
  const TreeWindowState& state = window.state();
  QScrollBar* bar = window.verticalBar();
  const int startPosition = state.verticalPosition();
  const int startOrigin = state.originY();
  // Three pixels from the end of the bar lies within its down arrow. The press and the release are
  // sent separately so that the state between them can be checked.
  const QPoint downArrow(bar->width() / 2, bar->height() - 3);
  QTest::mousePress(bar, Qt::LeftButton, {}, downArrow);
  EXPECT_EQ(state.verticalPosition(), startPosition + 1);
  EXPECT_EQ(bar->value(), startPosition + 1);
  // While the button is held, position and thumb have moved but the origin of the picture has not;
  // it catches up on release. From position 10 with a unit of 16, the origin then becomes 11 * 16
  // = 176.
  EXPECT_EQ(state.originY(), startOrigin);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, downArrow);
  EXPECT_EQ(state.originY(), (startPosition + 1) * state.verticalUnit());

  QScrollBar* across = window.horizontalBar();
  const int step = state.horizontalStep();
  const int before = state.horizontalPosition();
  const QPoint rightArrow(across->width() - 3, across->height() / 2);
  QTest::mouseClick(across, Qt::LeftButton, {}, rightArrow);
  // An arrow moves across by a quarter of the step in whole numbers, capped at 100. With a step of
  // 50, position 50 goes to 62, while 90 would reach 102 and stops at 100.
  const int after = std::min(before + step / 4, 100);
  EXPECT_EQ(state.horizontalPosition(), after);
  // The horizontal position is a percentage of the tree's width: at 62 a tree 4000 wide has its
  // origin at 2480. The vertical position counts lines instead.
  EXPECT_EQ(state.originX(),
            static_cast<int>(std::lround(window.layout().totalWidth * after / 100.0)));
}

// The arrows and the page keys scroll as the scroll bars do; Escape closes the window.
TEST_F(LargeTreeWindowTest, TheKeysScrollThePictureAndEscapeCloses) {
  TreeWindow& window = openComplete();
  const TreeWindowState& state = window.state();
  const int across = state.horizontalPosition();
  const int down = state.verticalPosition();
  QTest::keyClick(&window, Qt::Key_Down);
  EXPECT_EQ(state.verticalPosition(), down + 1);
  EXPECT_EQ(state.originY(), (down + 1) * state.verticalUnit());
  QTest::keyClick(&window, Qt::Key_PageDown);
  EXPECT_GT(state.verticalPosition(), down + 1);
  QTest::keyClick(&window, Qt::Key_PageUp);
  QTest::keyClick(&window, Qt::Key_Up);
  // Page Up and Up undo Page Down and Down exactly. This holds as long as no move is cut short at
  // an end of the range, so the start position needs room below it.
  EXPECT_EQ(state.verticalPosition(), down);
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_GT(state.horizontalPosition(), across);
  QTest::keyClick(&window, Qt::Key_Left);
  EXPECT_EQ(state.horizontalPosition(), across);
  const QPointer<TreeWindow> watched(&window);
  QTest::keyClick(&window, Qt::Key_Escape);
  // A deletion left to the event loop is carried out when its deferred delete event is delivered,
  // which ordinary event processing need not do here. Sending these events explicitly lets the
  // pointer turn null if the window was really destroyed and not just hidden.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
}

// A wheel notch over the picture or over a scroll bar moves the picture a line; a
// fine-grained wheel moves it once its turns add up to a notch; Shift, a tilt or the
// horizontal bar turn it across.
TEST_F(LargeTreeWindowTest, TheWheelScrollsThePictureALineANotch) {
  TreeWindow& window = openComplete();
  const TreeWindowState& state = window.state();
  // Sends one wheel event to the middle of a widget. Qt counts the angle in eighths of a degree,
  // so 120 is one notch of a common wheel; a negative y turns towards the user and scrolls down.
  const auto turn = [&](QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = {}) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), {}, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(over, &wheel);
  };
  const int down = state.verticalPosition();
  turn(window.canvas(), {0, -120});
  EXPECT_EQ(state.verticalPosition(), down + 1);
  EXPECT_EQ(state.originY(), (down + 1) * state.verticalUnit());
  turn(window.verticalBar(), {0, -120});
  EXPECT_EQ(state.verticalPosition(), down + 2);
  EXPECT_EQ(window.verticalBar()->value(), down + 2);
  EXPECT_EQ(state.originY(), (down + 2) * state.verticalUnit());
  // Two turns of 60 add up to 120, one notch. The first leaves the position at down + 2 and the
  // second takes it back to down + 1, so the remainder has to be kept between events.
  turn(window.canvas(), {0, 60});
  EXPECT_EQ(state.verticalPosition(), down + 2) << "half a notch moves nothing yet";
  turn(window.canvas(), {0, 60});
  EXPECT_EQ(state.verticalPosition(), down + 1);

  const int across = state.horizontalPosition();
  turn(window.canvas(), {0, -120}, Qt::ShiftModifier);
  EXPECT_GT(state.horizontalPosition(), across);
  EXPECT_EQ(state.verticalPosition(), down + 1);
  // A tilt of one notch takes back exactly what the turn with Shift did, so the horizontal
  // position returns to its earlier value and the vertical one is left alone.
  turn(window.canvas(), {120, 0});
  EXPECT_EQ(state.horizontalPosition(), across);
  turn(window.horizontalBar(), {0, -120});
  EXPECT_GT(state.horizontalPosition(), across) << "over the horizontal bar the wheel turns across";
  EXPECT_EQ(state.verticalPosition(), down + 1);

  window.runCommand(TreeWindow::kToggleMode);
  turn(window.canvas(), {0, -120});
  EXPECT_EQ(state.verticalPosition(), down + 1) << "the overview does not scroll";
}

TEST_F(TreeWindowTest, ANarrowTreeScrollsAcrossInSteps) {
  // Otto has no family, so his tree is a single box, narrower than the window. The step is then
  // 50, half of the range of 0 to 100.
  TreeWindow& window = open(kAncestorTree, kOtto);
  ASSERT_LT(window.layout().totalWidth, window.state().clientWidth());
  EXPECT_EQ(window.state().horizontalStep(), 50);
}

TEST_F(LargeTreeWindowTest, ResizingInOverviewKeepsTheScale) {
  TreeWindow& window = openComplete();
  window.runCommand(TreeWindow::kToggleMode);
  QCoreApplication::processEvents();
  const double scale = window.state().scale();
  window.resize(window.width() + 300, window.height() + 200);
  QCoreApplication::processEvents();
  // Exact equality of the two doubles is intended: in the overview a resize must leave the scale
  // as it is, not work out a nearly equal one. Back in detail mode the larger window does give a
  // larger scale.
  EXPECT_EQ(window.state().scale(), scale);
  window.runCommand(TreeWindow::kToggleMode);
  window.resize(window.width() + 100, window.height() + 100);
  QCoreApplication::processEvents();
  EXPECT_GT(window.state().scale(), scale);
}

TEST_F(TreeWindowTest, TheWindowKeepsItsPlaceInTheProfile) {
  // Set before the window opens, since the place is read then. The profile holds left, top, right
  // and bottom, and slots are numbered from 1. Right 730 less left 30 gives the width 700, and 540
  // less 40 the height 500.
  world.profile.windowRects[kTreeWindowRect - 1] = {30, 40, 730, 540};
  TreeWindow& window = open(kAncestorTree, kJens);
  EXPECT_EQ(window.geometry(), QRect(30, 40, 700, 500));
  window.setGeometry(50, 60, 600, 400);
  window.runCommand(TreeWindow::kExit);
  // Leaving stores the edges again: 50 + 600 = 650 and 60 + 400 = 460.
  EXPECT_EQ(world.profile.windowRects[kTreeWindowRect - 1], (WindowRect{50, 60, 650, 460}));

  world.profile.maximizeTrees = true;
  TreeWindow& maximized = open(kAncestorTree, kJens);
  EXPECT_TRUE(maximized.isMaximized());
  maximized.close();
  // Closing a maximized window must leave the stored rectangle alone, so that the normal size is
  // still known afterwards.
  EXPECT_EQ(world.profile.windowRects[kTreeWindowRect - 1], (WindowRect{50, 60, 650, 460}));
}

TEST_F(TreeWindowTest, TheMenuWorksFromTheKeyboard) {
  TreeWindow& window = open(kAncestorTree, kJens);
  // Qt matches menu shortcuts against the active window, so the keys below would have no effect
  // without this.
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(current(window), kPeter);
  QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(current(window), kAnna);
  // From Anna the first child is Karen, who has no box in this tree, so the move goes on to Peter.
  QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(current(window), kPeter);
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_TRUE(window.state().overview());
  // The same menu item answers to O and then to D, because its text, and with it the underlined
  // letter, changes with the mode.
  QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier);
  EXPECT_FALSE(window.state().overview());
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(help.topics, std::vector<int>{14});
}

TEST_F(TreeWindowTest, HelpOpensTopic14) {
  TreeWindow& window = open(kAncestorTree, kJens);
  window.menuAction(TreeWindow::kHelp)->trigger();
  // Compares the whole list, so the command must ask for this topic exactly once.
  EXPECT_EQ(help.topics, std::vector<int>{14});
}

}  // namespace
}  // namespace kinvela
