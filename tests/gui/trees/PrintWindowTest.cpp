// The tree print window on the PDF printer (A4 at 300 dots per inch, the installation's
// 10-point Arial), for the descendants of person 1 of a generated database.

#include "gui/trees/PrintWindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "core/database/ProfileFile.h"
#include "core/database/SampleDatabase.h"
#include "core/shell/Profile.h"
#include "core/printouts/PrintJob.h"
#include "core/trees/TreeIndex.h"
#include "core/trees/TreeLayout.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/Check3D.h"
#include "gui/printouts/ListWindow.h"
#include "gui/look/Edit3D.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "gui/shell/StatusBar.h"
#include "gui/trees/PageSelectDialog.h"
#include "gui/trees/PrintCanvas.h"
#include "gui/trees/TreeFindDialog.h"
#include "gui/trees/TreeSetupDialog.h"
#include "shell/ProgramTest.h"
#include "shell/ShellTestSupport.h"

namespace kinvela {
namespace {

using Strings = std::vector<std::string>;

// The print dialog chooses a range of pages; the printer set-up can choose a paper too
// small to have a single device unit.
class PrintingDialogs : public test::ScriptedDialogs {
 public:
  bool printDialog(QWidget*, QPrinter& printer) override {
    if (range.first != 0) {
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(range.first, range.second);
    }
    return printAnswer;
  }
  bool printerSetupDialog(QWidget*, QPrinter& printer) override {
    if (tinyPaper) printer.setPageSize(QPageSize(QSizeF(0.1, 0.1), QPageSize::Millimeter));
    return true;
  }
  std::pair<int, int> range{0, 0};
  bool tinyPaper = false;
};

class PrintWindowTest : public ::testing::Test {
 protected:
  PrintWindowTest()
      : database(makeSampleDatabase(SampleDatabaseOptions{.personCount = 400})),
        printer(folder.file(QStringLiteral("tree.pdf")), Printer::Destination::pdfFile),
        help(dialogs) {}

  PrintWindow& open(TreeKind kind, TreeOutput output, bool index = false,
                    PrintWindow::IndexOpener opener = {}) {
    TreeRequest request{1, kind, 99, TreeOptions{}};
    for (int k : {TreeOptions::kIdNumber, 2, 6}) request.options.setFlag(k, true);
    request.options.setFlag(TreeOptions::kIndex, index);
    auto* window = new PrintWindow(request, output, context, printer, std::move(opener));
    window->resize(800, 600);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    windows.emplace_back(window);
    return *window;
  }

  ~PrintWindowTest() override {
    for (auto& window : windows) delete window.data();
  }

  static QPoint centreOf(const QRect& rect) { return rect.center(); }
  static QRgb pixel(PrintWindow& window, QPoint at) { return window.canvas()->picture().pixel(at); }
  static Strings cells(PrintWindow& window) {
    Strings texts;
    for (const auto& cell : window.statusBar()->cells()) texts.push_back(cell.text);
    return texts;
  }

  test::CurrentFolder folder;
  Database database;
  Profile profile;
  Today today{2000, 1, 1};
  std::int16_t lastPickedRow = 0;
  PrintingDialogs dialogs;
  ReportPrinter printer;
  test::RecordingHelp help;
  TreeContext context{database, profile, today, lastPickedRow, dialogs, help, {}};
  std::vector<QPointer<PrintWindow>> windows;
};

// A point inside a page rectangle, near its top left, clear of the page number and of
// the tree drawn over the pages.
QPoint insidePage(const QRect& rect) { return rect.topLeft() + QPoint(2, rect.height() - 3); }

TEST_F(PrintWindowTest, TheAllPagesPreviewShowsEachPageAsARectangleOfThePaper) {
  PrintWindow& window = open(kDescendantTree, kToBookForm);
  const TreeLayout& tree = window.layout();
  ASSERT_GE(pageCount(tree), 4);
  EXPECT_EQ(window.paintedGrid(), pageGridOf(tree));
  const QRect first = window.pageRect(1);
  const QRect last = window.pageRect(pageCount(tree));
  // The block keeps A4's proportions, is centred with 20 pixels free round it and moved
  // up and left by 5 for its shadow.
  const double mmWide = tree.pagesAcross * 210.0;
  const double mmHigh = tree.pagesDown * 297.0;
  const QRect block(first.topLeft(), last.bottomRight());
  EXPECT_NEAR(block.width() / mmWide, block.height() / mmHigh, 0.01);
  const int clientHeight = window.canvas()->height() - window.statusBar()->barHeight();
  EXPECT_TRUE(block.width() == window.canvas()->width() - 40 ||
              block.height() == clientHeight - 40 || block.height() + 1 == clientHeight - 40)
      << block.width() << "x" << block.height();
  EXPECT_NEAR(block.left() + block.width() / 2, window.canvas()->width() / 2 - 5, 1);
  // The page inside is white, the shadow grey, the window round it button face.
  EXPECT_EQ(pixel(window, insidePage(first)), qRgb(255, 255, 255));
  EXPECT_EQ(pixel(window, last.bottomRight() + QPoint(5, 5)), qRgb(128, 128, 128));
  EXPECT_EQ(pixel(window, block.topLeft() - QPoint(3, 3)),
            window.canvas()->palette().button().color().rgb());
  test::saveScreenshot(window, QStringLiteral("PrintWindow-book"));
}

// A double click on a page shows that page alone; a right click goes back to all pages
// and in the all-pages view changes nothing, not even an inverted page.
TEST_F(PrintWindowTest, DoubleClickShowsAPageAndTheRightButtonReturnsToAllPages) {
  PrintWindow& window = open(kDescendantTree, kToBookForm);
  const int pages = pageCount(window.layout());
  ASSERT_GE(pages, 4);
  PrintCanvas& canvas = *window.canvas();

  QTest::mouseDClick(&canvas, Qt::LeftButton, {},
                     window.pageRect(pages).bottomRight() + QPoint(4, 4));  // the shadow
  EXPECT_EQ(window.viewMode(), PrintView::allPages);

  window.runCommand(PrintWindow::kPagePrinted, 2);
  const QPoint onPage2 = insidePage(window.pageRect(2));
  EXPECT_EQ(pixel(window, onPage2), qRgb(0, 0, 0));
  QTest::mouseClick(&canvas, Qt::RightButton, {}, onPage2);
  EXPECT_EQ(window.viewMode(), PrintView::allPages);
  EXPECT_EQ(pixel(window, onPage2), qRgb(0, 0, 0));
  EXPECT_EQ(window.highlightedPage(), 2);

  QTest::mouseDClick(&canvas, Qt::LeftButton, {}, centreOf(window.pageRect(3)));
  EXPECT_EQ(window.viewMode(), PrintView::onePage);
  EXPECT_EQ(window.shownPage(), 3);
  EXPECT_EQ(window.highlightedPage(), 0);
  EXPECT_EQ(cells(window)[3], "Page 3/" + std::to_string(pages));
  test::saveScreenshot(window, QStringLiteral("PrintWindow-one-page"));

  // No page number and no page rectangles to hit in the one-page view.
  QTest::mouseDClick(&canvas, Qt::LeftButton, {}, centreOf(window.pageRect(1)));
  EXPECT_EQ(window.shownPage(), 3);
  QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(window.viewMode(), PrintView::allPages);
}

// Each page printed stays inverted in the all-pages preview until the repaint at the end.
TEST_F(PrintWindowTest, PrintedPagesAccumulateTheirInversion) {
  PrintWindow& window = open(kDescendantTree, kToPoster);
  ASSERT_GE(pageCount(window.layout()), 4);
  const QImage before = window.canvas()->picture();
  window.runCommand(PrintWindow::kPagePrinted, 3);
  window.runCommand(PrintWindow::kPagePrinted, 4);
  const QImage after = window.canvas()->picture();
  for (int page = 1; page <= 4; ++page) {
    const QPoint at = centreOf(window.pageRect(page));
    const QRgb inverse = before.pixel(at) ^ 0x00FFFFFF;
    EXPECT_EQ(after.pixel(at), page >= 3 ? inverse : before.pixel(at)) << page;
  }
  EXPECT_EQ(window.highlightedPage(), 4);
}

// Pages 3 to 4 of the print dialog: two pages on paper, the window painted afresh.
TEST_F(PrintWindowTest, PrintingARangePrintsOnlyThosePages) {
  PrintWindow& window = open(kDescendantTree, kToBookForm);
  ASSERT_GE(pageCount(window.layout()), 4);
  dialogs.range = {3, 4};
  dialogs.printAnswer = true;
  window.menuAction(PrintWindow::kPrint)->trigger();
  QFile pdf(folder.file(QStringLiteral("tree.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().contains("/Count 2\n"));
  EXPECT_FALSE(window.printing());
  EXPECT_EQ(window.highlightedPage(), 0);
  EXPECT_EQ(pixel(window, insidePage(window.pageRect(3))), qRgb(255, 255, 255));
}

TEST_F(PrintWindowTest, TheStatusBarOfABookWithItsIndex) {
  PrintWindow& window = open(kDescendantTree, kToBookForm, true);
  const TreeLayout& tree = window.layout();
  const std::string pages = std::to_string(pageCount(tree));
  EXPECT_EQ(cells(window), (Strings{std::to_string(tree.nodeCount) + " persons", "Font : Arial",
                                    "10 point", pages + " page(s)", "+index"}));
}

// After a book with its index is printed (or the print dialog cancelled), the index
// opens with every person's page; a book without an index, or a poster, opens none.
TEST_F(PrintWindowTest, PrintingABookWithItsIndexOpensTheIndex) {
  struct Case {
    TreeOutput output;
    bool index;
    bool printed;
  };
  for (const Case c : {Case{kToBookForm, true, true}, Case{kToBookForm, true, false},
                       Case{kToBookForm, false, true}, Case{kToPoster, true, true}}) {
    int opened = 0;
    std::int16_t pageOfStart = -1;
    PrintWindow& window = open(kDescendantTree, c.output, c.index, [&](PrintWindow&) {
      ++opened;
      pageOfStart = database.persons.personByNumber(1)->treePage;
    });
    dialogs.printAnswer = c.printed;
    window.runCommand(PrintWindow::kPrint);
    const bool expected = c.output == kToBookForm && c.index;
    EXPECT_EQ(opened, expected ? 1 : 0) << c.output << c.index << c.printed;
    if (expected) {
      EXPECT_EQ(pageOfStart, window.layout().roots.front()->pageNumber);
    }
  }
}

// Find person in the all-pages view inverts the page of the person's box, in the one-page
// view shows that page. An ascendant sun of four generations, one father each, in a
// font big enough to need more than one page.
TEST_F(PrintWindowTest, FindPersonShowsThePageOfThePersonsBox) {
  database = Database{};
  const char* names[] = {"Alpha Start", "Bravo Father", "Charlie Grandfather", "Delta Elder"};
  for (const char* name : names) database.persons.addPerson()->setTextSlot(Person::kNameSlot, name);
  for (std::int16_t n = 1; n < 4; ++n) {
    Family& family = *database.families.addFamily();
    ASSERT_TRUE(family.setHusband(*database.persons.personByNumber(n + 1)));
    ASSERT_TRUE(family.addChild(*database.persons.personByNumber(n), database.persons, 1, today));
  }
  profile.treeFont.height = -300;
  PrintWindow& window = open(kAncestorSun, kToAncestorSun);
  ASSERT_GE(pageCount(window.layout()), 2);
  const std::vector<std::int16_t> pages = treePages(window.layout());
  const int deltaPage = pages[3];
  ASSERT_NE(deltaPage, 0);
  const auto find = [&](const QString& name) {
    test::whenDialogOpens(QStringLiteral("TREEFINDPERSON"), [&](QWidget& dialog) {
      auto& finder = static_cast<TreeFindDialog&>(dialog);
      QTest::keyClicks(finder.personCombo()->editField(), name);
      QTest::mouseClick(finder.control<QPushButton>(TreeFindDialog::kOk), Qt::LeftButton);
    });
    window.menuAction(PrintWindow::kFindPerson)->trigger();
  };
  const QImage before = window.canvas()->picture();
  find(QStringLiteral("Delta"));
  EXPECT_EQ(window.highlightedPage(), deltaPage);
  const QPoint centre = window.pageRect(deltaPage).center() + QPoint(3, 3);
  EXPECT_EQ(window.canvas()->picture().pixel(centre), before.pixel(centre) ^ 0x00FFFFFF);

  const int otherPage = deltaPage == 1 ? 2 : 1;
  QTest::mouseDClick(window.canvas(), Qt::LeftButton, {}, window.pageRect(otherPage).center());
  ASSERT_EQ(window.shownPage(), otherPage);
  find(QStringLiteral("Delta"));
  EXPECT_EQ(window.shownPage(), deltaPage);
  test::saveScreenshot(window, QStringLiteral("PrintWindow-ascendant-sun-one-page"));
}

// The page dialog starts at the page last shown, refuses what is no page of the tree and
// shows the page typed; after a font change the window is back at page 1.
TEST_F(PrintWindowTest, ThePageDialogTakesOnlyPagesOfTheTree) {
  PrintWindow& window = open(kDescendantTree, kToBookForm);
  const int pages = pageCount(window.layout());
  ASSERT_GE(pages, 4);
  const auto choose = [&](std::vector<QString> typed, QString expectedStart) {
    bool opened = false;
    test::whenDialogOpens(QStringLiteral("TREE_SELECT_PAGE"), [&](QWidget& dialog) {
      opened = true;
      auto* edit = static_cast<Edit3D*>(findControl(dialog, PageSelectDialog::kPageEdit));
      EXPECT_EQ(edit->text(), expectedStart);
      for (const QString& text : typed) {
        test::typeInto(dialog, PageSelectDialog::kPageEdit, text);
        test::clickControl(dialog, PageSelectDialog::kOk);
        if (!dialog.isVisible()) return;
      }
      EXPECT_TRUE(dialog.isVisible());
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    window.runCommand(PrintWindow::kShowPage);
    EXPECT_TRUE(opened);
  };
  choose({"0", QString::number(pages + 1), "two", "4"}, "1");
  EXPECT_EQ(window.viewMode(), PrintView::onePage);
  EXPECT_EQ(window.shownPage(), 4);
  window.runCommand(PrintWindow::kShowAllPages);
  choose({}, "4");  // Escape: the view stays
  EXPECT_EQ(window.viewMode(), PrintView::allPages);

  window.runCommand(PrintWindow::kFontSetup);  // cancelled, yet a new layout
  choose({}, "1");
}

// A printer set-up that leaves a printer the layout cannot measure on keeps the old one.
TEST_F(PrintWindowTest, AnUnusablePrinterKeepsThePreviousOne) {
  PrintWindow& window = open(kAncestorSun, kToAncestorSun);
  const PageGrid before = pageGridOf(window.layout());
  dialogs.tinyPaper = true;
  window.runCommand(PrintWindow::kPrintSetup);
  ASSERT_EQ(dialogs.messages.size(), 1U);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Message"));
  EXPECT_EQ(printer.qprinter().pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(pageGridOf(window.layout()), before);
  EXPECT_GT(printer.printerScale(), 1.0);
}

TEST_F(PrintWindowTest, TheMenuAndItsHelp) {
  PrintWindow& window = open(kDescendantSun, kToDescendantSun);
  EXPECT_EQ(window.objectName(), QStringLiteral("winprintwindow"));
  EXPECT_EQ(window.windowTitle().isEmpty(), false);
  Strings texts;
  for (int id : {103, 100, 101, 102, 104, 105, 106, 999}) {
    texts.push_back(window.menuAction(id)->text().toStdString());
  }
  EXPECT_EQ(texts, (Strings{"&Exit", "&Print", "Print &Setup", "&Font Setup", "Sho&w page...",
                            "Show &all pages", "F&ind person", "&Help"}));
  test::saveScreenshot(window, QStringLiteral("PrintWindow-descendant-sun"));

  // From the keyboard: page 2 through the page dialog, all pages again, F1.
  QApplication::setActiveWindow(&window);
  test::whenDialogOpens(QStringLiteral("TREE_SELECT_PAGE"), [](QWidget& dialog) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    QTest::keyClick(&dialog, Qt::Key_Return);
  });
  QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(window.viewMode(), PrintView::onePage);
  EXPECT_EQ(window.shownPage(), 2);
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(window.viewMode(), PrintView::allPages);
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(help.topics, (std::vector<int>{15}));

  // Closing keeps the window's place for the next one.
  window.setGeometry(40, 50, 600, 400);
  QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(profile.windowRects[kTreePrintWindowRect - 1], (WindowRect{40, 50, 640, 450}));
}

// Escape closes the window as it closes the tree and statistics windows, and the window
// keeps its place as with Exit.
TEST_F(PrintWindowTest, EscapeClosesTheWindow) {
  PrintWindow& window = open(kDescendantTree, kToPoster);
  window.setGeometry(30, 40, 600, 400);
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(windows.back().isNull());
  EXPECT_EQ(profile.windowRects[kTreePrintWindowRect - 1], (WindowRect{30, 40, 630, 440}));
}

// The program's tree setup opens the print window for its print destinations and the
// suns, one window each time, closed when another database is opened.
class PrintedTreesInTheProgramTest : public test::ProgramTest {};

TEST_F(PrintedTreesInTheProgramTest, TheSetupOpensThePrintWindowForPosterBookAndSuns) {
  window_ = std::make_unique<MainWindow>(app_);
  Database& db = window_->database();
  for (const char* name : {"Hans Berg", "Anna Berg", "Karen Berg"}) {
    db.persons.addPerson()->setTextSlot(Person::kNameSlot, name);
  }
  Family& family = *db.families.addFamily();
  ASSERT_TRUE(family.setHusband(*db.persons.personByNumber(1)));
  ASSERT_TRUE(family.setWife(*db.persons.personByNumber(2)));
  ASSERT_TRUE(family.addChild(*db.persons.personByNumber(3), db.persons, 1, app_.today));

  struct Choice {
    int kindRadio;
    int destination;  // 0: the sun's own
    const char* title;
  };
  std::vector<QPointer<QWidget>> opened;
  for (const Choice& choice :
       {Choice{TreeSetupDialog::kFirstKind, TreeSetupDialog::kPoster, "Ancestortree"},
        Choice{TreeSetupDialog::kFirstKind + 1, TreeSetupDialog::kBookForm, "Descendanttree"},
        Choice{TreeSetupDialog::kFirstKind + 4, 0, "Descendant-sun"},
        Choice{TreeSetupDialog::kFirstKind + 5, 0, "Ascendant-sun"}}) {
    test::whenDialogOpens(QStringLiteral("TREE_SETUP"), [&](QWidget& dialog) {
      auto& setup = static_cast<TreeSetupDialog&>(dialog);
      QTest::keyClicks(setup.personCombo()->editField(), QStringLiteral("Karen"));
      for (int id : {choice.kindRadio, choice.destination}) {
        if (id == 0) continue;
        QWidget* radio = setup.control(id);
        ASSERT_TRUE(radio->isEnabled()) << id;
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, 4));
      }
      QTest::mouseClick(setup.control(TreeSetupDialog::kOk), Qt::LeftButton, {}, QPoint(4, 4));
      QTest::mouseClick(setup.control(TreeSetupDialog::kExit), Qt::LeftButton, {}, QPoint(4, 4));
    });
    window_->runCommand(1201);
    QPointer<QWidget> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* print = qobject_cast<PrintWindow*>(widget);
      if (print && std::find(opened.begin(), opened.end(), widget) == opened.end()) found = print;
    }
    ASSERT_TRUE(found) << choice.title;
    EXPECT_EQ(found->windowTitle(), QString::fromLatin1(choice.title));
    opened.push_back(found);
  }
  window_->runCommand(1101);  // New
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const auto& print : opened) EXPECT_FALSE(print);
}

// A book with "Index" ticked in the setup opens the printout window of its index after
// printing, here after the print dialog was cancelled.
TEST_F(PrintedTreesInTheProgramTest, ABookWithItsIndexOpensTheIndexPrintout) {
  window_ = std::make_unique<MainWindow>(app_);
  Database& db = window_->database();
  for (const char* name : {"Hans Berg", "Anna Berg", "Karen Berg"}) {
    db.persons.addPerson()->setTextSlot(Person::kNameSlot, name);
  }
  Family& family = *db.families.addFamily();
  ASSERT_TRUE(family.setHusband(*db.persons.personByNumber(1)));
  ASSERT_TRUE(family.addChild(*db.persons.personByNumber(3), db.persons, 1, app_.today));
  test::whenDialogOpens(QStringLiteral("TREE_SETUP"), [&](QWidget& dialog) {
    auto& setup = static_cast<TreeSetupDialog&>(dialog);
    QTest::keyClicks(setup.personCombo()->editField(), QStringLiteral("Hans"));
    for (int id : {TreeSetupDialog::kFirstKind + 1, TreeSetupDialog::kBookForm}) {
      QTest::mouseClick(setup.control(id), Qt::LeftButton, {}, QPoint(4, 4));
    }
    const int indexBox = TreeSetupDialog::kFirstOption + TreeOptions::kIndex - 1;
    ASSERT_TRUE(setup.control(indexBox)->isEnabled());
    setup.control<Check3D>(indexBox)->setCheck(1);
    QTest::mouseClick(setup.control(TreeSetupDialog::kOk), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(setup.control(TreeSetupDialog::kExit), Qt::LeftButton, {}, QPoint(4, 4));
  });
  window_->runCommand(1201);
  PrintWindow* book = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* print = qobject_cast<PrintWindow*>(widget)) book = print;
  }
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->layout().options.flag(TreeOptions::kIndex));
  EXPECT_FALSE(window_->printouts().windowOpen());
  dialogs_.printAnswer = false;
  book->runCommand(PrintWindow::kPrint);
  EXPECT_TRUE(window_->printouts().windowOpen());
  const PrintJob& job = window_->printouts().job;
  EXPECT_EQ(job.kind, ReportKind::treeIndex);
  const auto* entries = job.set.as<TreeIndexEntry>();
  ASSERT_NE(entries, nullptr);
  EXPECT_EQ(entries->size(), 2U);  // Hans and Karen
  test::saveScreenshot(*window_->printouts().window(),
                       QStringLiteral("PrintWindow-tree-index"));
  book->close();
}

}  // namespace
}  // namespace kinvela
