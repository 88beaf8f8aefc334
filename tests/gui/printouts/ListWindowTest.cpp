/*
 * Drives the printout window through its commands, keys and closing, and checks what reaches the
 * preview, the status bar, the text file, the PDF and the profile. A test fills the shared print
 * job and its set of persons before the window opens, because the window lays out its sheets from
 * that job. The answers of the scripted dialogs are set before the command that asks for them.
 * Resizing and closing are followed by a round of event processing before the result is read.
 */
#include "gui/printouts/ListWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>
#include <ostream>

#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"
#include "gui/platform/PainterSurface.h"
#include "gui/shell/FontChooser.h"
#include "gui/shell/StatusBar.h"
#include "printouts/PrintoutTestSupport.h"

namespace kinvela {
namespace {

using W = ListWindow;

// Keeps the order of the cells, which the tests rely on: persons, pages, font name, point size.
std::vector<std::string> cellTexts(const StatusBar& bar) {
  std::vector<std::string> texts;
  for (const StatusBar::Cell& cell : bar.cells()) texts.push_back(cell.text);
  return texts;
}

// Counts the page objects in the raw bytes of the PDF. The character after "/Page" is part of each
// pattern so that the "/Type /Pages" node of the page tree is not counted as a page. A file that
// cannot be opened gives -1, which no real page count equals.
int pdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = file.readAll();
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page>") +
                          pdf.count("/Type /Page "));
}

class ListWindowTest : public test::PrintoutsFixture {
 protected:
  // persons named "Person <n>", all of them printed in number order with only the chosen
  // data.
  W& open(ReportKind kind, int persons, std::initializer_list<DataChoice> data = {DataChoice::sex}) {
    // Persons are added to those already in the world, so a second call with 0 prints the ones
    // from the first call again. Odd numbers get true and even ones false.
    for (int n = 1; n <= persons; ++n) world_.add({"Person " + std::to_string(n), n % 2 == 1, "", "", ""});
    PrintJob& job = printouts_.job;
    job.kind = kind;
    job.include = Include::allPersons;
    job.sortKey = 0;
    // Cleared first, so that the sheets hold the listed choices and nothing left over from an
    // earlier job.
    job.dataFlags.fill(false);
    for (DataChoice choice : data) job.setChoice(choice, true);
    job.setHeadline(true);
    // The set must be collected before the window opens, as the window takes its persons from the
    // job and does not choose them itself.
    EXPECT_TRUE(collectPrintSet(job, world_.database, world_.profile, world_.today));
    W* window = printouts_.openWindow(nullptr);
    EXPECT_NE(window, nullptr);
    return *window;
  }

  // The point size the status bar shows for a font of that many points.
  void setFontPoints(const char* face, int points) {
    world_.profile.printoutFont.faceName = face;
    // The height is negative, which in a Windows font description means the height of the
    // characters without the extra leading. With a scale of 3.2, 10 points become 10 * 1.35 * 3.2
    // = 43.2 and are stored as -43.
    world_.profile.printoutFont.height =
        static_cast<std::int16_t>(-std::lround(points * 1.35 * printer_.printerScale()));
  }

  // The width of the viewport, not of the window: a vertical scroll bar and the frame take their
  // share and the sheets are scaled to what is left.
  static int viewWidth(W& window) { return window.findChild<QScrollArea*>()->viewport()->width(); }
};

TEST_F(ListWindowTest, ShowsEverySheetWithPersonsPagesAndFontInTheStatusBar) {
  setFontPoints("Arial", 10);
  W& window = open(ReportKind::personList, 60);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Person-list for all persons"));
  const PreviewResult& preview = window.preview();
  ASSERT_GT(preview.pagesDrawn, 1);
  // Keeps the list clear of the fifteen sheets where drawing stops, so that the page count is the
  // number drawn and not an estimate.
  ASSERT_LE(preview.pagesDrawn, 13);
  EXPECT_EQ(preview.pageCount, preview.pagesDrawn);
  // Sheets 20 pixels apart and from the top, the last followed by 20 more.
  EXPECT_EQ(window.canvas().height(), 20 + preview.pagesDrawn * (preview.sheetHeight + 20));
  EXPECT_EQ(cellTexts(window.statusStrip()),
            (std::vector<std::string>{"60 persons", std::to_string(preview.pagesDrawn) + " page(s)",
                                      "Font : Arial", "10 point"}));
  QApplication::processEvents();
  test::saveScreenshot(window, QStringLiteral("ListWindow"));
}

// A list whose records of three lines fill 20 lines a page: after 15 sheets the preview
// stands at record 101 of 300 and estimates the rest.
TEST_F(ListWindowTest, BeyondFifteenSheetsThePageCountIsEstimated) {
  W& window = open(ReportKind::personList, 300);
  QApplication::processEvents();  // shown at its size, scaled to it
  const PrintJob& job = printouts_.job;
  // The font whose scaled line makes 22 lines of the sheet: the headline's two and 20.
  // Font-setup, which makes the geometry again, passes the height through the chooser's
  // units.
  const int pageHeight = static_cast<int>(std::lround(job.printerHeightPx * job.scaleY));
  // Tries character heights from 20 to 399 and takes the first that gives 22 lines. Searching
  // keeps the test free of the sizes of the printer and the screen.
  bool found = false;
  for (int height = -20; height > -400 && !found; --height) {
    LogFont font = world_.profile.printoutFont;
    font.height = static_cast<std::int16_t>(height);
    const double scale = printer_.printerScale();
    const LogFont chosen = fromChooserUnits(toChooserUnits(font, scale), scale);
    // Rounded twice, first to whole printer pixels and then to preview pixels: a height of -50
    // gives a line of 60 printer pixels before scaleY is applied.
    const long line = std::lround(std::lround(-1.2 * chosen.height) * job.scaleY);
    // A small scale can round the line to 0, which must be ruled out before the division. The
    // division drops the remainder, so a strip at the foot too low for a line does not count.
    if (line > 0 && pageHeight / line == 22) {
      world_.profile.printoutFont = font;
      found = true;
    }
  }
  ASSERT_TRUE(found);
  dialogs_.fontAnswer = std::nullopt;  // the chooser cancelled: the geometry is made again
  window.runCommand(W::kFontSetup);
  ASSERT_EQ(window.preview().pagesDrawn, 15);
  // 15 sheets of 20 lines hold 300 lines, which are 100 records of three lines; the next one is
  // number 101.
  EXPECT_EQ(job.itemIndex, 101);
  // 100 records took 15 sheets, so 300 records are reckoned to take 45.
  EXPECT_EQ(window.preview().pageCount, 45);
  EXPECT_EQ(cellTexts(window.statusStrip())[1], "45 page(s)");
  // The canvas holds the 15 sheets that were drawn, not the 45 estimated.
  EXPECT_EQ(window.canvas().height(), 20 + 15 * (window.preview().sheetHeight + 20));
}

TEST_F(ListWindowTest, ATwiceAsWideWindowGivesSheetsTwiceAsLarge) {
  W& window = open(ReportKind::personIndex, 10);
  window.resize(500, 400);
  QApplication::processEvents();
  const int width = viewWidth(window);
  const int height = window.preview().sheetHeight;
  // A sheet is the view less 40 pixels. Adding that sheet's width to the window doubles it: a view
  // of 480 has a sheet of 440, grows to 920 and then has one of 880.
  window.resize(window.width() + width - 40, 400);
  QApplication::processEvents();
  ASSERT_EQ(viewWidth(window) - 40, 2 * (width - 40));
  // Each height is rounded to whole pixels by itself, and doubling the first doubles its rounding
  // error.
  EXPECT_NEAR(window.preview().sheetHeight, 2 * height, 2);
}

// The one flag settles three things in the test: whether the menu entry is enabled, whether a file
// name is asked for and whether a file appears.
struct WriteCase {
  const char* name;
  ReportKind kind;
  bool enabled;
};
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteMenuTest : public ListWindowTest, public testing::WithParamInterface<WriteCase> {};

// Worksheets are rules to fill in by hand: no text to write.
TEST_P(WriteMenuTest, WriteToFileOnlyForKindsWithATextForm) {
  W& window = open(GetParam().kind, 2);
  EXPECT_EQ(window.menuAction(W::kWriteToFile)->isEnabled(), GetParam().enabled);
  int asked = 0;
  window.setFileNameQuestion([&](QWidget*, const QString&) {
    ++asked;
    return folder_.file(QStringLiteral("out.txt"));
  });
  // Run directly, past the menu, so a kind without a text form must refuse the command itself and
  // not merely show a grey entry.
  window.runCommand(W::kWriteToFile);
  EXPECT_EQ(asked, GetParam().enabled ? 1 : 0);
  EXPECT_EQ(QFile::exists(folder_.file(QStringLiteral("out.txt"))), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WriteMenuTest,
                         testing::Values(WriteCase{"PersonList", ReportKind::personList, true},
                                         WriteCase{"PersonIndex", ReportKind::personIndex, true},
                                         WriteCase{"Worksheet", ReportKind::worksheet, false},
                                         WriteCase{"BlankWorksheets", ReportKind::blankWorksheets, false},
                                         WriteCase{"FamilyGroup", ReportKind::familyGroup, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListWindowTest, WriteToFileGivesUtf8TextWithAccentedNamesIntact) {
  W& window = open(ReportKind::personList, 1);
  // The name is changed after the window has opened, so the text file must be made from the person
  // as it is when the command runs. The bytes are Windows-1252, one for each accented letter.
  world_.person(1).setTextSlot(Person::kNameSlot, "S\xF8ren \xC6r\xF8 M\xFCller");
  const QString file = folder_.file(QStringLiteral("list.txt"));
  QString started;
  // Keeps the name that the question starts from: the pattern "*.txt" the first time, the last
  // chosen file after that.
  window.setFileNameQuestion([&](QWidget*, const QString& start) {
    started = start;
    return file;
  });
  window.runCommand(W::kWriteToFile);
  EXPECT_EQ(started, QStringLiteral("*.txt"));
  EXPECT_EQ(printouts_.outputFileName, file);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Write to file has ended")});
  EXPECT_EQ(dialogs_.beeps, 0);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.contains("\tS\xC3\xB8ren \xC3\x86r\xC3\xB8 M\xC3\xBCller\r\n")) << bytes.toStdString();
  // The byte F8 never occurs in valid UTF-8, so finding it would mean that a letter went out
  // unconverted.
  EXPECT_FALSE(bytes.contains('\xF8'));

  // The next question starts from the name chosen last.
  window.runCommand(W::kWriteToFile);
  EXPECT_EQ(started, file);
}

TEST_F(ListWindowTest, AFailedWriteIsReportedAndLeavesNoFile) {
  W& window = open(ReportKind::personList, 3);
  // "plain" is an ordinary file, so the path below it cannot be created and the write has to fail
  // on every platform.
  folder_.write(QStringLiteral("plain"));
  const QString file = folder_.file(QStringLiteral("plain/list.txt"));  // a file as folder
  window.setFileNameQuestion([&](QWidget*, const QString&) { return file; });
  window.runCommand(W::kWriteToFile);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_TRUE(dialogs_.messages[0].text.contains(file));
  EXPECT_NE(dialogs_.messages[0].text, QStringLiteral("Write to file has ended"));
  // Only the file made by the test itself is left, so the failed write has put no partial file
  // beside it.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain")});

  // Cancelling asks nothing more and writes nothing.
  window.setFileNameQuestion([](QWidget*, const QString&) { return QString(); });
  window.runCommand(W::kWriteToFile);
  EXPECT_EQ(dialogs_.messages.size(), 1u);
}

TEST_F(ListWindowTest, PrintSendsThePagesOfThePreviewToThePrinter) {
  W& window = open(ReportKind::personList, 80, {DataChoice::sex, DataChoice::birth});
  // The pages drawn can be compared with the printed ones only while the whole list fits in the
  // sheets of the preview.
  const int previewPages = window.preview().pagesDrawn;
  ASSERT_GT(previewPages, 1);
  const QString pdf = folder_.file(QStringLiteral("printed.pdf"));
  dialogs_.printAnswer = false;
  // With the print dialog cancelled no output file may appear, not even an empty one.
  window.runCommand(W::kPrint);
  EXPECT_FALSE(QFile::exists(pdf));
  dialogs_.printAnswer = true;
  window.runCommand(W::kPrint);
  EXPECT_EQ(pdfPages(pdf), previewPages);
  // The preview is laid out as before.
  EXPECT_EQ(window.preview().pagesDrawn, previewPages);
}

TEST_F(ListWindowTest, APrintThatCannotStartIsReported) {
  W& window = open(ReportKind::personList, 3);
  folder_.write(QStringLiteral("plain"));
  // The output lies below an ordinary file, so the printer cannot open it and the print job fails
  // at its start.
  printer_.qprinter().setOutputFileName(folder_.file(QStringLiteral("plain/printed.pdf")));
  dialogs_.printAnswer = true;
  window.runCommand(W::kPrint);
  EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("The printout could not be printed.")});
}

TEST_F(ListWindowTest, TheChosenFontIsShownAndUsed) {
  setFontPoints("Arial", 10);
  W& window = open(ReportKind::personList, 60);
  const int pages = window.preview().pagesDrawn;
  dialogs_.fontAnswer = QFont(QStringLiteral("Liberation Serif"), 20);
  window.runCommand(W::kFontSetup);
  const auto cells = cellTexts(window.statusStrip());
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[2], "Font : Liberation Serif");
  EXPECT_EQ(cells[3], "20 point");
  // The size goes from 10 to 20 points, so fewer lines fit on a sheet and the same 60 persons need
  // more of them.
  EXPECT_GT(window.preview().pagesDrawn, pages);
}

TEST_F(ListWindowTest, TheKeysScrollTheSheetsAndEscapeCloses) {
  W& window = open(ReportKind::personList, 60);
  window.activateWindow();
  // Without an active window QApplication::focusWidget() is null and the key presses below would
  // have no receiver.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QScrollBar& bar = *window.findChild<QScrollArea*>()->verticalScrollBar();
  // The list must be higher than the view, or the bar could not move and the keys would seem dead.
  ASSERT_GT(bar.maximum(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(bar.value(), W::kScrollUnit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
  EXPECT_GT(bar.value(), W::kScrollUnit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(printouts_.windowOpen());
}

TEST_F(ListWindowTest, OpensMaximizedWhenTheProfileSaysSoAndThenKeepsItsPlace) {
  world_.profile.maximizePrintouts = true;
  // The constant counts the rectangles from 1, the array from 0.
  const WindowRect before = world_.profile.windowRects[kPrintoutWindowRect - 1];
  W& window = open(ReportKind::personIndex, 3);
  EXPECT_TRUE(window.isMaximized());
  window.close();
  QApplication::processEvents();
  // A maximized window must not store its full-screen size, or the ordinary place would be lost.
  EXPECT_EQ(world_.profile.windowRects[kPrintoutWindowRect - 1], before);
}

// The set-up dialog is answered for the user; the printer turns to landscape meanwhile.
TEST_F(ListWindowTest, PrintSetupLaysTheSheetsOutForTheChosenPaper) {
  W& window = open(ReportKind::personIndex, 10);
  const int portrait = window.preview().sheetHeight;
  printer_.qprinter().setPageOrientation(QPageLayout::Landscape);
  // The printer is already in landscape here; after a cancelled dialog the sheets must keep their
  // old shape all the same.
  dialogs_.printAnswer = false;
  window.runCommand(W::kPrintSetup);
  EXPECT_EQ(window.preview().sheetHeight, portrait);
  dialogs_.printAnswer = true;
  window.runCommand(W::kPrintSetup);
  // The sheets keep their width, so for paper with sides as 1 to 1.41 the height falls to about
  // half; three quarters leaves room for other papers.
  EXPECT_LT(window.preview().sheetHeight, portrait * 3 / 4);
}

// The text search keeps its hits for its dialog; every other set goes with the window.
TEST_F(ListWindowTest, ClosingATextSearchKeepsItsHits) {
  world_.add({"Hans Jensen", true, "", "", ""});
  PrintJob& job = printouts_.job;
  job.kind = ReportKind::textSearch;
  job.include = Include::none;
  // The hits are put in by hand, because this kind gets its set from a search and not from
  // collectPrintSet.
  job.set.entries = std::vector<SearchHit>{{1, true, 30}};
  W* window = printouts_.openWindow(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Text search"));
  window->close();
  QApplication::processEvents();
  ASSERT_NE(job.set.as<SearchHit>(), nullptr);
  EXPECT_EQ(*job.set.as<SearchHit>(), (std::vector<SearchHit>{{1, true, 30}}));
}

TEST_F(ListWindowTest, ClosingKeepsThePlaceAndReleasesTheSet) {
  W& window = open(ReportKind::personIndex, 4);
  window.runCommand(W::kHelp);
  EXPECT_EQ(help_.topics, std::vector<int>{18});
  window.setGeometry(100, 120, 600, 400);
  // Read back after the move, because the window system may place the window a little differently
  // from what was asked.
  const QRect placed = window.geometry();
  window.runCommand(W::kExit);
  QApplication::processEvents();
  EXPECT_FALSE(printouts_.windowOpen());
  EXPECT_TRUE(printouts_.job.set.empty());
  const WindowRect& kept = world_.profile.windowRects[kPrintoutWindowRect - 1];
  // QRect::right() is left + width - 1, while the profile keeps the edge just outside. At 100, 120
  // with 600 by 400 pixels the stored rectangle is 100, 120, 700, 520.
  EXPECT_EQ(kept, (WindowRect{static_cast<std::int16_t>(placed.left()), static_cast<std::int16_t>(placed.top()),
                              static_cast<std::int16_t>(placed.right() + 1),
                              static_cast<std::int16_t>(placed.bottom() + 1)}));

  // The next window opens where this one was.
  W& next = open(ReportKind::personIndex, 0);
  EXPECT_EQ(next.geometry(), placed);
}

}  // namespace
}  // namespace kinvela
