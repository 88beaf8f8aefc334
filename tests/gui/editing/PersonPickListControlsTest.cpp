#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>

#include "GuiTestSupport.h"
#include "core/database/Person.h"
#include "core/draw/Palette.h"
#include "editing/EditingTestSupport.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonListBox.h"
#include "gui/editing/PersonOverviewDialog.h"
#include "gui/editing/PersonRowView.h"
#include "gui/look/Dialog3D.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/QtText.h"
#include "shell/ShellTestSupport.h"

// Failures show lists of texts as texts.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) *out << " \"" << text.toStdString() << '"';
  *out << " }";
}

namespace kinvela {
namespace {

constexpr int kComboId = 200;
constexpr int kListBoxId = 201;

// Five persons: a woman without a name, and a name with accented letters.
class PickListControlsTest : public testing::Test {
 protected:
  PickListControlsTest() {
    world.add({"Hans Jensen", true, "1850", "", "B2"});
    world.add({"Anna Berg", false, "1901", "1950", "A1"});
    world.add({"Peter Aalund", true, "", "", "C3"});
    world.add({"", false, "1820", "", ""});
    world.add({"S\xF8ren \xD8rsted", true, "1880", "", "D4"});
  }

  // A dialog holding a combo box (200) with filter, and a list box (201) beside it; both
  // rebuilt as their dialogs do when they are set up.
  void open(PickFilter filter = PickFilter::inUse) {
    host = std::make_unique<Dialog3D>(nullptr, QStringLiteral("PICKHOST"),
                                      QStringLiteral("Pick lists"), QSize(300, 150));
    combo = host->place(new PersonComboBox(world.context(), filter, host.get()), kComboId,
                        QRect(8, 8, 136, 134));
    listBox = host->place(new PersonListBox(world.context(), host.get()), kListBoxId,
                          QRect(156, 8, 136, 134));
    combo->rebuild();
    listBox->rebuild();
    host->show();
    QApplication::setActiveWindow(host.get());
  }

  static QStringList rows(const PersonRowView& view) {
    QStringList texts;
    for (int i = 0; i < view.model()->rowCount(); ++i) {
      texts << view.model()->index(i, 0).data().toString();
    }
    return texts;
  }
  static QPoint rowCentre(const PersonRowView& view, int row) {
    return view.visualRect(view.model()->index(row, 0)).center();
  }
  void clickRow(PersonRowView& view, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, rowCentre(view, row));
  }

  test::PickListWorld world;
  std::unique_ptr<Dialog3D> host;
  PersonComboBox* combo = nullptr;
  PersonListBox* listBox = nullptr;
};

// The rows of each order, as the combo box shows them when listSortOrder asks for it.
struct OrderCase {
  const char* name;
  ListMode mode;
  QStringList rows;
};
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.name; }

class PickListOrderTest : public PickListControlsTest,
                          public testing::WithParamInterface<OrderCase> {};

TEST_P(PickListOrderTest, RowsComeInTheProfilesOrder) {
  world.profile.listSortOrder = static_cast<std::int16_t>(GetParam().mode);
  open();
  EXPECT_EQ(rows(*combo->list()), GetParam().rows);
  EXPECT_EQ(combo->listMode(), GetParam().mode);
  // The family editor's list leaves out the person without a name.
  QStringList named = GetParam().rows;
  named.removeAt(GetParam().mode == ListMode::idNumber    ? 3
                 : GetParam().mode == ListMode::birthDate ? 1
                                                          : 0);
  EXPECT_EQ(rows(*listBox), named);
}

INSTANTIATE_TEST_SUITE_P(
    EachOrder, PickListOrderTest,
    testing::Values(
        OrderCase{"FirstName",
                  ListMode::firstName,
                  {"  1820-?", "Anna Berg  1901-1950", "Hans Jensen  1850-?", "Peter Aalund  ",
                   QString::fromLatin1("S\xF8ren \xD8rsted  1880-?")}},
        OrderCase{"LastName",
                  ListMode::lastName,
                  {"  1820-?", "Aalund, Peter  ", "Berg, Anna  1901-1950", "Jensen, Hans  1850-?",
                   QString::fromLatin1("\xD8rsted, S\xF8ren  1880-?")}},
        OrderCase{"Reference",
                  ListMode::reference,
                  {"  1820-?", "A1  1901-1950", "B2  1850-?", "C3  ", "D4  1880-?"}},
        // Sorted by birth date, showing the names: no date first.
        OrderCase{"BirthDate",
                  ListMode::birthDate,
                  {"Peter Aalund", "", "Hans Jensen", QString::fromLatin1("S\xF8ren \xD8rsted"),
                   "Anna Berg"}},
        OrderCase{
            "IdNumber",
            ListMode::idNumber,
            {"00001 Hans Jensen  1850-?", "00002 Anna Berg  1901-1950", "00003 Peter Aalund  ",
             "00004   1820-?", QString::fromLatin1("00005 S\xF8ren \xD8rsted  1880-?")}}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// Where in a row's rectangle pixels of colour lie: the leftmost x, or none.
std::optional<int> leftmostPixel(const QImage& image, const QRect& row, Rgb colour) {
  const QColor wanted(colour.red, colour.green, colour.blue);
  for (int x = row.left(); x <= row.right(); ++x) {
    for (int y = row.top(); y <= row.bottom(); ++y) {
      if (image.pixelColor(x, y) == wanted) return x - row.left();
    }
  }
  return std::nullopt;
}

QColor backgroundOf(const QImage& image, const QRect& row) {
  return image.pixelColor(row.right() - 1, row.top() + 1);
}

// Men in dark blue, women in dark red on the button face; the selected row yellow on
// black. The list box's text starts 5 pixels in, the combo box's at the edge.
TEST_F(PickListControlsTest, RowsAreColouredBySexAndSelection) {
  world.lastPickedRow = 2;  // Hans Jensen in the combo box, Peter Aalund in the list box
  open();
  for (PersonRowView* view : {combo->list(), static_cast<PersonRowView*>(listBox)}) {
    SCOPED_TRACE(view == listBox ? "list box" : "combo box");
    const QImage image = view->viewport()->grab().toImage();
    const auto rect = [&](int row) { return view->visualRect(view->model()->index(row, 0)); };
    const auto rowOf = [&](int number) {
      for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->pickList().personAt(row)->number() == number) return row;
      }
      return -1;
    };
    ASSERT_EQ(view->selectedRow(), 2);
    const int woman = rowOf(2);
    EXPECT_EQ(backgroundOf(image, rect(woman)), QColor(192, 192, 192));
    EXPECT_TRUE(leftmostPixel(image, rect(woman), kMaroon));
    EXPECT_FALSE(leftmostPixel(image, rect(woman), kNavy));
    const int man = rowOf(5);
    EXPECT_TRUE(leftmostPixel(image, rect(man), kNavy));
    EXPECT_FALSE(leftmostPixel(image, rect(man), kMaroon));
    EXPECT_EQ(backgroundOf(image, rect(2)), QColor(0, 0, 0));
    EXPECT_FALSE(leftmostPixel(image, rect(2), kNavy));
    const std::optional<int> textStart = leftmostPixel(image, rect(2), kYellow);
    ASSERT_TRUE(textStart);
    if (view == listBox) {
      EXPECT_GE(*textStart, 5);
    } else {
      EXPECT_LT(*textStart, 4);
    }
  }
  test::saveScreenshot(*host, QStringLiteral("PersonPickLists"));
}

// Typing in the combo box's edit field, in last-name order.
struct TypingCase {
  const char* name;
  QString typed;
  std::optional<int> row;
};
void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }

class PickListTypingTest : public PickListControlsTest,
                           public testing::WithParamInterface<TypingCase> {};

TEST_P(PickListTypingTest, TypingSelectsTheRowTheTextLeadsTo) {
  world.profile.listSortOrder = static_cast<std::int16_t>(ListMode::lastName);
  world.lastPickedRow = 1;
  open();
  QTest::keyClicks(combo->editField(), GetParam().typed);
  EXPECT_EQ(combo->list()->selectedRow(), GetParam().row);
  EXPECT_EQ(combo->editField()->text(), GetParam().typed);
  EXPECT_EQ(combo->editField()->cursorPosition(), GetParam().typed.size());
  // Only a row the user chooses is remembered.
  EXPECT_EQ(world.lastPickedRow, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, PickListTypingTest,
    testing::Values(
        TypingCase{"NamePrefixInSmallLetters", "jen", 3}, TypingCase{"OneLetter", "b", 2},
        TypingCase{"NoSuchNameGoesToTheNextRow", "Bz", 3},
        TypingCase{"AccentedLetter", QString::fromLatin1("\xD8r"), 4},
        TypingCase{"BeyondEveryRowSelectsNothing", QString::fromLatin1("\xFF"), std::nullopt},
        TypingCase{"NumberOfAPerson", "3", 1}, TypingCase{"NumberOfThePersonWithoutName", "4", 0},
        TypingCase{"NumberOfNoPerson", "99", 0}),
    [](const testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(PickListControlsTest, TheEditFieldTakes79Characters) {
  open();
  QTest::keyClicks(combo->editField(), QString(90, QLatin1Char('x')));
  EXPECT_EQ(combo->editField()->text().size(), 79);
}

QStringList itemTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) texts << action->text();
  return texts;
}

const QStringList kSortItems{"Sort by first name", "Sort by lastname", "Sort by reference",
                             "Sort by date of birth", "Sort by ID-number"};

// The combo box's sort menu opens on a right press over its edit field, at the control's
// top-right corner; the order chosen starts again at row 0 with the edit field empty.
TEST_F(PickListControlsTest, ComboSortMenuReordersThisListOnly) {
  world.lastPickedRow = 2;
  open();
  QTest::keyClicks(combo->editField(), QStringLiteral("Pe"));
  test::whenPopupOpens([&](QMenu& menu) {
    EXPECT_EQ(itemTexts(menu), kSortItems);
    EXPECT_EQ(menu.pos(), combo->mapToGlobal(QPoint(combo->width(), 0)));
    test::saveScreenshot(menu, QStringLiteral("PersonComboSortMenu"));
    test::chooseMenuItem(menu, 203);
  });
  QTest::mousePress(combo->editField(), Qt::RightButton);

  EXPECT_EQ(rows(*combo->list()),
            (QStringList{"  1820-?", "A1  1901-1950", "B2  1850-?", "C3  ", "D4  1880-?"}));
  EXPECT_EQ(world.lastPickedRow, 0);
  EXPECT_EQ(combo->list()->selectedRow(), 0);
  EXPECT_EQ(combo->editField()->text(), QString());
  // The list box beside it and the profile keep their order.
  EXPECT_EQ(rows(*listBox).front(), QStringLiteral("Anna Berg  1901-1950"));
  EXPECT_EQ(world.profile.listSortOrder, static_cast<std::int16_t>(ListMode::firstName));

  // The next dialog's list starts again with listSortOrder.
  PersonComboBox next(world.context(), PickFilter::inUse);
  next.rebuild();
  EXPECT_EQ(next.listMode(), ListMode::firstName);
  EXPECT_EQ(rows(*next.list()).at(1), QStringLiteral("Anna Berg  1901-1950"));
}

TEST_F(PickListControlsTest, ComboSortMenuClosedWithoutChoiceChangesNothing) {
  world.lastPickedRow = 2;
  open();
  const QStringList before = rows(*combo->list());
  test::whenPopupOpens([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
  QTest::mousePress(combo->list()->viewport(), Qt::RightButton, {}, rowCentre(*combo->list(), 1));
  EXPECT_EQ(rows(*combo->list()), before);
  EXPECT_EQ(world.lastPickedRow, 2);
  EXPECT_EQ(combo->list()->selectedRow(), 2);
}

// The list box's menu opens when the right button is released; its commands are 401-405
// and lastPickedRow stays.
TEST_F(PickListControlsTest, ListBoxSortMenuKeepsTheLastPickedRow) {
  world.lastPickedRow = 2;
  open();
  test::whenPopupOpens([&](QMenu& menu) {
    EXPECT_EQ(itemTexts(menu), kSortItems);
    test::chooseMenuItem(menu, 405);
  });
  QTest::mouseClick(listBox->viewport(), Qt::RightButton, {}, rowCentre(*listBox, 0));
  EXPECT_EQ(rows(*listBox).front(), QStringLiteral("00001 Hans Jensen  1850-?"));
  EXPECT_EQ(listBox->listMode(), ListMode::idNumber);
  EXPECT_EQ(world.lastPickedRow, 2);
  EXPECT_EQ(listBox->selectedRow(), 2);
  EXPECT_EQ(combo->listMode(), ListMode::firstName);
}

TEST_F(PickListControlsTest, TheMenuKeyOpensTheSortMenu) {
  open();
  test::whenPopupOpens([](QMenu& menu) { test::chooseMenuItem(menu, 202); });
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(combo->editField(), &key);
  EXPECT_EQ(combo->listMode(), ListMode::lastName);
}

// Every list preselects the row last chosen in any of them; a row beyond the list selects
// nothing.
TEST_F(PickListControlsTest, ARowChosenInOneListIsPreselectedInTheNext) {
  world.lastPickedRow = 7;
  open();
  EXPECT_EQ(combo->list()->selectedRow(), std::nullopt);
  clickRow(*combo->list(), 3);
  EXPECT_EQ(world.lastPickedRow, 3);

  PersonComboBox next(world.context(), PickFilter::inUse);
  next.rebuild();
  EXPECT_EQ(next.list()->selectedRow(), 3);
  EXPECT_EQ(toQString(next.selectedPerson()->name()), QStringLiteral("Peter Aalund"));
}

// The arrow, page, Ctrl+Home and Ctrl+End keys in the edit field move the selection, as
// the user's choice; Tab leads into the list, where Home and End work.
TEST_F(PickListControlsTest, TheKeyboardMovesThroughTheList) {
  open();
  QLineEdit* edit = combo->editField();
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(combo->list()->selectedRow(), 1);
  EXPECT_EQ(world.lastPickedRow, 1);
  QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(combo->list()->selectedRow(), 4);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(world.lastPickedRow, 3);
  QTest::keyClick(edit, Qt::Key_PageUp);
  EXPECT_EQ(combo->list()->selectedRow(), 0);
  QTest::keyClick(edit, Qt::Key_PageDown);
  EXPECT_EQ(combo->list()->selectedRow(), 4);
  QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(combo->list()->selectedRow(), 0);
  // Plain Home and End stay in the edit field.
  QTest::keyClicks(edit, QStringLiteral("ab"));
  QTest::keyClick(edit, Qt::Key_Home);
  EXPECT_EQ(edit->cursorPosition(), 0);

  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_TRUE(combo->list()->hasFocus());
  QTest::keyClick(combo->list(), Qt::Key_End);
  EXPECT_EQ(world.lastPickedRow, 4);
  QTest::keyClick(combo->list(), Qt::Key_Home);
  EXPECT_EQ(world.lastPickedRow, 0);
}

TEST_F(PickListControlsTest, DoubleClickChoosesThePerson) {
  open();
  QSignalSpy chosen(combo, &PersonComboBox::personChosen);
  clickRow(*combo->list(), 1);
  EXPECT_EQ(chosen.count(), 0);
  QTest::mouseDClick(combo->list()->viewport(), Qt::LeftButton, {}, rowCentre(*combo->list(), 1));
  ASSERT_EQ(chosen.count(), 1);
  EXPECT_EQ(chosen.front().front().toInt(), 2);
}

TEST_F(PickListControlsTest, PickingWithoutARowAsksToChooseAPerson) {
  world.lastPickedRow = 9;
  open();
  test::ScriptedDialogs dialogs;
  EXPECT_EQ(combo->pickPerson(dialogs), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages.front().text, QStringLiteral("You must first choose a person"));
  EXPECT_EQ(dialogs.messages.front().owner, host.get());
  EXPECT_EQ(dialogs.beeps, 1);

  clickRow(*combo->list(), 2);
  EXPECT_EQ(combo->pickPerson(dialogs)->number(), 1);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Ctrl+click shows the person overview of the row, also for the row already selected,
// and chooses that row; a plain click opens nothing.
TEST_F(PickListControlsTest, CtrlClickOpensThePersonOverview) {
  world.lastPickedRow = 1;
  open();
  for (PersonRowView* view : {combo->list(), static_cast<PersonRowView*>(listBox)}) {
    const int anna = view == listBox ? 0 : 1;
    QString caption;
    test::whenDialogOpens(QStringLiteral("P_DATA_SHORT"), [&](QWidget& overview) {
      caption = overview.windowTitle();
      test::clickControl(overview, PersonOverviewDialog::kExit);
    });
    clickRow(*view, anna, Qt::ControlModifier);
    EXPECT_EQ(caption, QStringLiteral("Anna Berg (2)"));
    EXPECT_EQ(view->selectedRow(), anna);
    EXPECT_EQ(world.lastPickedRow, anna);
  }
  clickRow(*combo->list(), 2);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(world.lastPickedRow, 2);
}

// A press on a list-box row selects it and reports that its person may be dragged, with
// the point in the dialog's coordinates; with Ctrl there is no drag.
TEST_F(PickListControlsTest, ListBoxPressOffersADrag) {
  open();
  QSignalSpy drag(listBox, &PersonListBox::dragMayStart);
  const QPoint point = rowCentre(*listBox, 3);
  QTest::mousePress(listBox->viewport(), Qt::LeftButton, {}, point);
  QTest::mouseRelease(listBox->viewport(), Qt::LeftButton, {}, point);
  ASSERT_EQ(drag.count(), 1);
  EXPECT_EQ(drag.front().at(0).toInt(), 5);
  EXPECT_EQ(drag.front().at(1).toPoint(), listBox->viewport()->mapTo(host.get(), point));
  EXPECT_EQ(listBox->selectedRow(), 3);

  test::whenDialogOpens(QStringLiteral("P_DATA_SHORT"),
                        [](QWidget& overview) { overview.close(); });
  clickRow(*listBox, 1, Qt::ControlModifier);
  EXPECT_EQ(drag.count(), 1);
}

TEST_F(PickListControlsTest, TheTreeFilterListsTheIncludedPersonsOnly) {
  world.person(2).includedMark = true;
  world.person(5).includedMark = true;
  open(PickFilter::included);
  EXPECT_EQ(rows(*combo->list()), (QStringList{"Anna Berg  1901-1950",
                                               QString::fromLatin1("S\xF8ren \xD8rsted  1880-?")}));
}

// A rebuild after an edit shows the new name in its new place, the old order kept.
TEST_F(PickListControlsTest, RebuildShowsEditedPersons) {
  open();
  world.person(3).setTextSlot(Person::kNameSlot, "Aage Aalund");
  world.person(1).setMale(false);
  world.add({"Bo Berg", true, "1902", "", ""});
  combo->rebuild();
  EXPECT_EQ(rows(*combo->list()), (QStringList{"  1820-?", "Aage Aalund  ", "Anna Berg  1901-1950",
                                               "Bo Berg  1902-?", "Hans Jensen  1850-?",
                                               QString::fromLatin1("S\xF8ren \xD8rsted  1880-?")}));
  const QImage image = combo->list()->viewport()->grab().toImage();
  EXPECT_TRUE(leftmostPixel(image, combo->list()->visualRect(combo->list()->model()->index(4, 0)),
                            kMaroon));
}

}  // namespace
}  // namespace kinvela
