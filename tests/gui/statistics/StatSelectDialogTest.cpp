// The statistics setup driven as a user would, and the windows its "&OK" opens.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <ostream>

#include "GuiTestSupport.h"
#include "core/database/Family.h"
#include "editing/EditingTestSupport.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/ControlHost.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/Radio3D.h"
#include "gui/statistics/LifeLineWindow.h"
#include "gui/statistics/StatSelectDialog.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "gui/statistics/StatWindow.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

using Dialog = StatSelectDialog;

// Three generations: Anders (1) and Bodil (2), their children Carl (3) and Dorte (4),
// and Carl's son Erik (5); a family of three children and one without.
class StatSelectDialogTest : public testing::Test {
 protected:
  // Persons are numbered from 1 in the order they are added, and the couple() calls and
  // world.person() rely on those numbers. Reordering the add() calls rewires the families without
  // any error.
  StatSelectDialogTest() {
    world.profile.dateFormat = 1;
    add("Anders Holm", true, "2 Feb 1850", "3 Mar 1920");
    add("Bodil Holm", false, "4 Apr 1855", "5 May 1890");
    add("Carl Holm", true, "6 Jun 1880", "7 Jul 1950");
    add("Dorte Holm", false, "8 Aug 1882", "");
    add("Erik Holm", true, "9 Sep 1910", "");
    // The three families have two, one and no children, which is what the bar chart test counts.
    // Dorte and Erik have no death date, so statistics on deaths leave them out.
    couple(1, 2, {3, 4});
    couple(3, 0, {5});
    couple(4, 0, {});
    dialog = std::make_unique<Dialog>(nullptr, world.database, world.profile, world.today,
                                      dialogs, help, world.lastPickedRow, &printouts);
    dialog->show();
  }

  void add(const std::string& name, bool male, const std::string& birth, const std::string& death) {
    world.add({name, male, birth, death, ""});
  }
  // Persons are given by number. A wife of 0 means the family has none, while husband must be an
  // existing person. An empty children list gives a childless family.
  void couple(int husband, int wife, std::initializer_list<int> children) {
    Family& family = *world.database.families.addFamily();
    family.setHusband(world.person(husband));
    if (wife != 0) family.setWife(world.person(wife));
    for (int child : children) {
      family.addChild(world.person(child), world.database.persons, 1, world.today);
    }
  }

  // The result is dereferenced at once, so id must belong to a Radio3D of the dialog.
  Radio3D& radio(int id) { return *dialog->control<Radio3D>(id); }
  void click(int id) { QTest::mouseClick(dialog->control(id), Qt::LeftButton); }
  // The name goes in as key strokes in the combo's edit field. The tests type only a first name,
  // and the window titles then show the full one, "Erik" giving "Erik Holm".
  void choosePerson(const QString& name) {
    QTest::keyClicks(dialog->control<PersonComboBox>(Dialog::kPersonCombo)->editField(), name);
  }
  // Searches the dialog's descendants, so it finds only windows that have the dialog as an
  // ancestor. Hidden ones are skipped because a closed window can stay a child until Qt deletes
  // it.
  template <class Window>
  std::vector<Window*> windows() const {
    std::vector<Window*> found;
    for (Window* w : dialog->findChildren<Window*>()) {
      if (w->isVisible()) found.push_back(w);
    }
    return found;
  }

  // Order matters here: printer takes its file name from folder, and printouts is built from
  // world, printer, dialogs and help. The dialog comes last so that it is destroyed first, while
  // the printouts it points to still exist.
  test::CurrentFolder folder;
  test::PickListWorld world;
  test::ScriptedDialogs dialogs;
  test::RecordingHelp help{dialogs};
  ReportPrinter printer{folder.file(QStringLiteral("printed.pdf")), Printer::Destination::pdfFile};
  Printouts printouts{world.database, world.profile, world.today, printer, dialogs, help};
  std::unique_ptr<Dialog> dialog;
};

struct ControlRow {
  int id;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the row in a failure,
// instead of dumping the struct's bytes.
void PrintTo(const ControlRow& row, std::ostream* os) { *os << "control " << row.id; }

class StatSelectControls : public StatSelectDialogTest,
                           public testing::WithParamInterface<ControlRow> {};

TEST_P(StatSelectControls, CarryTheirIdsAndTexts) {
  QWidget* control = dialog->control(GetParam().id);
  ASSERT_NE(control, nullptr);
  const QString text = QString::fromLatin1(GetParam().text);
  // Texts are compared only for buttons and group boxes. For a control of another type the test
  // checks no more than that it exists under its id.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    EXPECT_EQ(button->text(), text);
  } else if (auto* group = qobject_cast<GroupBox3D*>(control)) {
    EXPECT_EQ(group->text(), text);
  }
}

// Each row runs as a test of its own with a newly built dialog, so one wrong control does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(
    Ids, StatSelectControls,
    testing::Values(ControlRow{110, " Statistic "}, ControlRow{111, "Children per marriage"},
                    ControlRow{112, "Age at death"}, ControlRow{113, "Month of birth"},
                    ControlRow{114, "Month of death"}, ControlRow{115, "Life lines"},
                    ControlRow{130, " Destination "}, ControlRow{131, "screen"},
                    ControlRow{132, "printer"}, ControlRow{120, " Include "},
                    ControlRow{121, "All persons"}, ControlRow{122, "Ascendants of"},
                    ControlRow{123, "Descendants of"}, ControlRow{129, ""},
                    ControlRow{200, "&OK"}, ControlRow{201, "&Exit"}, ControlRow{999, "&Help"}));

TEST_F(StatSelectDialogTest, OpensOnChildrenPerMarriageToTheScreenWithTheSelectionGrey) {
  EXPECT_EQ(dialog->windowTitle(), "Setup of statistics");
  EXPECT_EQ(radio(111).getCheck(), 1);
  EXPECT_EQ(radio(131).getCheck(), 1);
  EXPECT_EQ(radio(132).getCheck(), 0);
  // A check state of 2 is the grey one, next to 0 for off and 1 for on. Children per marriage is
  // counted over families, and the choice of persons is grey while it is selected.
  for (int id : {121, 122, 123}) EXPECT_EQ(radio(id).getCheck(), 2) << id;
  test::saveScreenshot(*dialog, QStringLiteral("stats-setup"));
}

TEST_F(StatSelectDialogTest, EveryOtherStatisticStartsFromAllPersons) {
  for (int statistic : {112, 113, 114, 115}) {
    SCOPED_TRACE(statistic);
    // Going back to 111 first greys the three person radios, so the 1 expected in 121 must come
    // from the click on the statistic that follows.
    click(111);
    click(statistic);
    EXPECT_EQ(radio(121).getCheck(), 1);
    click(123);
    EXPECT_EQ(radio(123).getCheck(), 1);
    // Another statistic resets the choice.
    click(statistic == 115 ? 112 : 115);
    EXPECT_EQ(radio(121).getCheck(), 1);
    EXPECT_EQ(radio(122).getCheck(), 0);
    EXPECT_EQ(radio(123).getCheck(), 0);
  }
  click(111);
  for (int id : {121, 122, 123}) EXPECT_EQ(radio(id).getCheck(), 2) << id;
}

TEST_F(StatSelectDialogTest, OkShowsTheBarChartAndTheSetupStaysOpen) {
  click(Dialog::kOkButton);
  const auto shown = windows<StatWindow>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(shown[0]->windowTitle(), "Children pr. marriage");
  EXPECT_EQ(shown[0]->objectName(), "kinvstatwindow");
  EXPECT_FALSE(shown[0]->windowIcon().isNull());
  // 1 of 3 families has no child, 1 has two, 1 has one.
  EXPECT_EQ(dialog->result().basis, 3);
  // Classes hold whole percentages, not counts: one family of three gives 100 / 3 = 33, while
  // basis keeps the number of families.
  EXPECT_EQ(dialog->result().classCount[1], 33);
  test::saveScreenshot(*shown[0], QStringLiteral("stats-bar-chart"));
}

TEST_F(StatSelectDialogTest, AncestorsNeedAChosenPerson) {
  // No row remembered from an earlier list, so none is chosen.
  world.lastPickedRow = 99;
  // The combo was filled when the fixture made the dialog, so it must be rebuilt for the changed
  // row to count.
  dialog->control<PersonComboBox>(Dialog::kPersonCombo)->rebuild();
  click(112);
  click(122);
  click(Dialog::kOkButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "You must first choose a person");
  EXPECT_TRUE(windows<StatisticsWindow>().empty());

  // The refused OK left the setup open with its radios as they were, so choosing a person is all
  // that the second OK needs.
  choosePerson(QStringLiteral("Erik"));
  click(Dialog::kOkButton);
  ASSERT_EQ(windows<StatWindow>().size(), 1u);
  EXPECT_EQ(windows<StatWindow>()[0]->windowTitle(), "Age at death for ancestors of Erik Holm");
  // Erik's ancestors who died: Carl at 70, Anders at 70, Bodil at 35.
  EXPECT_EQ(dialog->result().basis, 3);
}

TEST_F(StatSelectDialogTest, NothingCountedShowsItsMessageAndNoWindow) {
  // Erik has neither children nor a death date, so the months of death of his descendants come to
  // nothing.
  click(114);
  click(123);
  choosePerson(QStringLiteral("Erik"));
  click(Dialog::kOkButton);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "No data fullfills the criteria");
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(windows<StatisticsWindow>().empty());
}

TEST_F(StatSelectDialogTest, LifeLinesOpenTheirWindowAndClosingItReleasesTheList) {
  click(115);
  click(123);
  choosePerson(QStringLiteral("Anders"));
  click(Dialog::kOkButton);
  const auto shown = windows<LifeLineWindow>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->windowTitle(), "Lifelines for descendants of Anders Holm");
  // The bar runs over a fixed range of 0 to 10000 whatever the number of persons; rows are scaled
  // into it.
  EXPECT_EQ(shown[0]->scrollBar()->maximum(), 10000);
  // Anders counts among his own descendants: Anders, Carl, Dorte and Erik. Bodil is his wife and
  // stays out. lastRow below is an index from 0, hence 3 for four persons.
  EXPECT_EQ(dialog->result().lifeLineList.count(), 4);
  test::saveScreenshot(*shown[0], QStringLiteral("stats-life-lines"));
  EXPECT_EQ(shown[0]->scroll().lastRow, 3);

  // The window may be deleted once events run, so shown[0] must not be used after this.
  shown[0]->exit();
  QApplication::processEvents();
  EXPECT_EQ(dialog->result().lifeLineList.count(), 0);
  EXPECT_TRUE(windows<LifeLineWindow>().empty());
}

TEST_F(StatSelectDialogTest, ThePrinterShowsTheBarChartInThePrintoutWindow) {
  click(113);
  click(Dialog::kPrinterRadio);
  click(Dialog::kOkButton);
  ListWindow* window = printouts.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parent(), dialog.get());
  EXPECT_TRUE(windows<StatisticsWindow>().empty());
  EXPECT_EQ(printouts.job.kind, ReportKind::barChart);
  EXPECT_EQ(printouts.job.customTitle, "Month of birth for all persons");
  EXPECT_EQ(window->preview().pageCount, 1);
  test::saveScreenshot(*window, QStringLiteral("stats-printed-bar-chart"));
  // A second OK while the window is open changes nothing in it.
  click(112);
  // Had this OK been taken up, the title would now speak of age at death instead of month of
  // birth.
  click(Dialog::kOkButton);
  EXPECT_EQ(printouts.job.kind, ReportKind::barChart);
  EXPECT_EQ(printouts.job.customTitle, "Month of birth for all persons");
}

TEST_F(StatSelectDialogTest, PrintedLifeLinesListThePersonsAndReleaseThemOnClosing) {
  click(115);
  click(122);
  choosePerson(QStringLiteral("Erik"));
  click(Dialog::kPrinterRadio);
  click(Dialog::kOkButton);
  ListWindow* window = printouts.window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(printouts.job.kind, ReportKind::lifeLines);
  EXPECT_EQ(printouts.job.include, Include::ancestors);
  EXPECT_EQ(printouts.job.person, &world.person(5));
  EXPECT_EQ(printouts.job.set.count(), 4);  // Erik, Carl, Anders, Bodil
  EXPECT_EQ(window->windowTitle(), "Lifelines for ancestors of Erik Holm");
  window->close();
  QApplication::processEvents();
  // processEvents() does not carry out deleteLater() requests when called outside an event loop,
  // so they are delivered explicitly here. The window pointer may dangle from this point on.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(printouts.windowOpen());
  EXPECT_EQ(dialog->result().lifeLineList.count(), 0);
}

TEST_F(StatSelectDialogTest, TheLifeLineWindowScrollsByKeysAndKeepsTheLastPersonInView) {
  click(115);
  click(Dialog::kOkButton);
  LifeLineWindow* window = windows<LifeLineWindow>().at(0);
  window->resize(550, 95);
  window->activateWindow();
  QApplication::processEvents();
  window->grab();  // a paint measures the rows the window holds
  const LifeLineScroll& scroll = window->scroll();
  ASSERT_EQ(scroll.lastRow, 4);
  // rowsVisible - 2 is the number of persons that fit. It must be below the five persons, or there
  // would be nothing to scroll.
  ASSERT_LT(scroll.rowsVisible - 2, 5) << "the window must hold fewer rows than persons";
  const auto press = [&](Qt::Key key) {
    // The grab forces a paint after each key, because painting can still correct firstRow.
    QTest::keyClick(window, key);
    window->grab();
  };
  press(Qt::Key_Down);
  EXPECT_EQ(scroll.firstRow, 1);
  // Row 1 of lastRow 4 lies at 1 * 10000 / 4 = 2500.
  EXPECT_EQ(window->scrollBar()->value(), 2500);
  press(Qt::Key_End);
  // The paint moves the rows up until the list's last person is the last row shown.
  EXPECT_EQ(scroll.firstRow, 4 - (scroll.rowsVisible - 2) + 1);
  press(Qt::Key_Home);
  EXPECT_EQ(scroll.firstRow, 0);
  EXPECT_EQ(window->scrollBar()->value(), 0);
  window->scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A page is one windowful of persons. This is read without a grab in between, since a paint may
  // pull the rows back: with rowsVisible 5 the page leads to row 3, but the last full view starts
  // at row 2.
  EXPECT_EQ(scroll.firstRow, scroll.rowsVisible - 2);
}

// The arrow keys and a wheel notch, over the rows or over the scroll bar, move the rows by
// one, also where a row's bar position, 10000 / lastRow, is not whole and reads back as the
// row before; a fine-grained wheel moves them once its turns add up to a notch.
TEST_F(StatSelectDialogTest, TheKeysAndTheWheelMoveTheLifeLinesARow) {
  // Two more persons make lastRow 6, which does not divide 10000 evenly. They belong to no family
  // but are included, as life lines start from all persons.
  add("Frida Holm", false, "1 Jan 1912", "");
  add("Gustav Holm", true, "2 Feb 1914", "");
  click(115);
  click(Dialog::kOkButton);
  LifeLineWindow* window = windows<LifeLineWindow>().at(0);
  window->resize(550, 95);
  QApplication::processEvents();
  window->grab();
  const LifeLineScroll& scroll = window->scroll();
  ASSERT_EQ(scroll.lastRow, 6);
  ASSERT_LT(scroll.rowsVisible - 2, 7) << "the window must hold fewer rows than persons";
  const auto press = [&](Qt::Key key) {
    QTest::keyClick(window, key);
    window->grab();
  };
  // Sends a wheel turn to the middle of the given widget. Qt counts angles in eighths of a degree,
  // 120 to a usual notch; a negative angle moves down the list.
  const auto turn = [&](QWidget* over, int angle) {
    const QPointF at(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(over, &wheel);
    window->grab();
  };
  press(Qt::Key_Down);
  EXPECT_EQ(scroll.firstRow, 1);
  // The division gives 1666, and 1666 * 6 / 10000 cuts down to 0. A step worked out from the bar's
  // value would therefore start from row 0 and stay on row 1.
  EXPECT_EQ(window->scrollBar()->value(), 10000 / 6);
  turn(window->chartArea(), -120);
  EXPECT_EQ(scroll.firstRow, 2);
  turn(window->scrollBar(), -120);
  EXPECT_EQ(scroll.firstRow, 3);
  EXPECT_EQ(window->scrollBar()->value(), 5000);
  turn(window->scrollBar(), 60);
  EXPECT_EQ(scroll.firstRow, 3) << "half a notch moves nothing yet";
  // The two half notches land on different widgets, yet 60 + 60 makes one notch, so the bar and
  // the chart must share one running sum.
  turn(window->chartArea(), 60);
  EXPECT_EQ(scroll.firstRow, 2);
  press(Qt::Key_Up);
  EXPECT_EQ(scroll.firstRow, 1);
  // Two notches up from row 1 would pass the top; the rows stop at 0.
  turn(window->chartArea(), 240);
  EXPECT_EQ(scroll.firstRow, 0);
}

TEST_F(StatSelectDialogTest, AltEAndEscapeExitAStatisticsWindow) {
  for (const auto modifier : {Qt::AltModifier, Qt::NoModifier}) {
    click(Dialog::kOkButton);
    StatWindow* window = windows<StatWindow>().at(0);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, modifier == Qt::AltModifier ? Qt::Key_E : Qt::Key_Escape, modifier);
    // Closing may take some turns of the event loop, so this waits up to a second. The window must
    // be gone before the next round, which takes the first visible one.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windows<StatWindow>().empty(); }, 1000));
  }
}

TEST_F(StatSelectDialogTest, ExitOfAWindowKeepsItsPlaceForTheNext) {
  click(Dialog::kOkButton);
  StatWindow* first = windows<StatWindow>().at(0);
  first->setGeometry(120, 130, 400, 300);
  first->exit();
  const WindowRect& kept = world.profile.windowRects[kStatisticsWindowRect - 1];
  // The profile keeps edges rather than a size: 120 + 400 = 520 on the right and 130 + 300 = 430
  // at the bottom. Rectangle numbers start at 1, hence the - 1 in the index.
  EXPECT_EQ(kept, (WindowRect{120, 130, 520, 430}));
  click(Dialog::kOkButton);
  EXPECT_EQ(windows<StatWindow>().at(0)->geometry(), QRect(120, 130, 400, 300));
}

TEST_F(StatSelectDialogTest, HelpAndF1OpenTheStatisticsTopicAlsoFromItsWindows) {
  click(Dialog::kHelpButton);
  dialog->control(111)->setFocus();
  QTest::keyClick(dialog->control(111), Qt::Key_F1);
  click(Dialog::kOkButton);
  QTest::keyClick(windows<StatWindow>().at(0), Qt::Key_F1);
  // One entry for each way in: the Help button, F1 on a control of the setup, and F1 in the chart
  // window.
  EXPECT_EQ(help.topics, (std::vector<int>{16, 16, 16}));
  click(Dialog::kExitButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(windows<StatisticsWindow>().empty()) << "Exit closes the windows too";
}

}  // namespace
}  // namespace kinvela
