/*
 * Tests the help system on both sides of a process boundary: Help in the program, which starts a
 * viewer and sends it requests, and the window and request reader that the viewer is made of. A
 * request is one line of text, "topic 21" or "index", and context 0 stands for the index. The
 * HelpTest fixture puts a recording link in the place of the viewer process, while the last test
 * runs the real one. Many of the tests read the shipped help file, which must lie where
 * Help::besideProgram() points.
 */
#include "gui/platform/Help.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "GuiTestSupport.h"
#include "gui/look/Dialog3D.h"
#include "gui/platform/HelpFile.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/HelpViewer.h"
#include "gui/platform/HelpWindow.h"

namespace kinvela {
namespace {

TEST(HelpFileTest, TheShippedFileHasTitledTopicsAndAnIndexOfThem) {
  const auto file = HelpFile::load(Help::besideProgram());
  ASSERT_TRUE(file.has_value()) << "the build copies KINVELEN.HLP beside the program";
  ASSERT_FALSE(file->topics().empty());
  for (const HelpTopic& topic : file->topics()) {
    // Adds the topic's number to the message of any check that fails inside the loop.
    SCOPED_TRACE(topic.context);
    // "Topic N" is the title the parser falls back on when a section has no heading.
    EXPECT_FALSE(topic.title.startsWith(QStringLiteral("Topic "))) << "the topic has a title";
    EXPECT_GT(topic.html.size(), 150) << "the topic explains something";
    EXPECT_TRUE(
        file->indexHtml().contains(QStringLiteral("href=\"#topic-%1\"").arg(topic.context)));
  }
  EXPECT_EQ(file->topic(21)->title, QStringLiteral("Error in date-format"));
}

// Text outside the sections and the section without a number are dropped, which leaves two of
// three. Tag names match in either case, topics keep the order of the file (7 before 3), and a
// title keeps its entities as written.
TEST(HelpFileTest, SectionsAreFoundByContextNumber) {
  const HelpFile file = HelpFile::parse(QStringLiteral(
      "<p>outside</p><section data-context=\"7\"><h2>Seven &amp; more</h2><p>x</p></section>"
      "<SECTION class=\"a\" data-context=\"3\">no heading</SECTION><section>no number</section>"));
  ASSERT_EQ(file.topics().size(), 2u);
  EXPECT_EQ(file.topics()[0].context, 7);
  EXPECT_EQ(file.topics()[0].title, QStringLiteral("Seven &amp; more"));
  EXPECT_EQ(file.topic(3)->title, QStringLiteral("Topic 3"));
  EXPECT_EQ(file.topic(5), nullptr);
}

TEST(HelpRequestsTest, ALineNamesATopicOrTheIndex) {
  EXPECT_EQ(helpRequest(21), QByteArray("topic 21\n"));
  EXPECT_EQ(helpRequest(0), QByteArray("index\n"));
  for (const int context : {0, 1, 19, 28})
    EXPECT_EQ(requestedContext(helpRequest(context)), context);
  // Spaces around the line and a carriage return at its end are accepted.
  EXPECT_EQ(requestedContext("  topic 7 \r"), 7);
  // A bad line gives nullopt and not 0, because 0 is a valid request for the index.
  for (const char* line : {"", "topic", "topic x", "topic -3", "topics 4", "21", "quit"}) {
    EXPECT_EQ(requestedContext(line), std::nullopt) << line;
  }
}

// What the help system asked of its viewer; the viewer itself never runs.
struct ViewerLog {
  QString program;
  std::vector<QStringList> starts;
  std::vector<QByteArray> sent;
  int stops = 0;
  bool running = false;
  // Set before the first request to make start() report failure.
  bool startFails = false;
};

// Stands in for the viewer process and writes each call into the test's log. Help owns the link,
// so the link holds only a reference, and the test can read the log without reaching into Help.
// The log has to outlive the Help object.
class RecordingViewerLink : public HelpViewerLink {
 public:
  explicit RecordingViewerLink(ViewerLog& log) : log_(log) {}
  bool isRunning() const override { return log_.running; }
  bool start(const QString& program, const QStringList& arguments) override {
    log_.program = program;
    log_.starts.push_back(arguments);
    // A successful start also marks the viewer as running, which is what turns the next request
    // into a send().
    log_.running = !log_.startFails;
    return log_.running;
  }
  void send(const QByteArray& request) override { log_.sent.push_back(request); }
  void stop() override {
    ++log_.stops;
    log_.running = false;
  }

 private:
  ViewerLog& log_;
};

class HelpTest : public ::testing::Test {
 protected:
  std::unique_ptr<Help> makeHelp(const QString& file = Help::besideProgram()) {
    return std::make_unique<Help>(dialogs, file, std::make_unique<RecordingViewerLink>(log),
                                  QStringLiteral("/opt/kinvel/kinvhelp"));
  }

  test::ScriptedDialogs dialogs;
  ViewerLog log;
};

TEST_F(HelpTest, TheFirstRequestStartsTheViewerAndLaterOnesGoToIt) {
  auto help = makeHelp();
  help->showTopic(21, nullptr);
  ASSERT_EQ(log.starts.size(), 1u);
  EXPECT_EQ(log.program, QStringLiteral("/opt/kinvel/kinvhelp"));
  // The first request travels as program arguments: the help file and the context number as text.
  EXPECT_EQ(log.starts[0], (QStringList{Help::besideProgram(), QStringLiteral("21")}));

  help->showTopic(19, nullptr);
  help->showIndex(nullptr);
  help->showIntroduction(nullptr);
  EXPECT_EQ(log.starts.size(), 1u) << "the running viewer brings its window forward";
  // The introduction is asked for as topic 1, like any other topic.
  EXPECT_EQ(log.sent, (std::vector<QByteArray>{"topic 19\n", "index\n", "topic 1\n"}));
  EXPECT_TRUE(dialogs.messages.empty());

  help->close();
  EXPECT_EQ(log.stops, 1);
  help->showIndex(nullptr);
  ASSERT_EQ(log.starts.size(), 2u) << "a viewer that has ended is started again";
  // On a start the index is the number 0, while a running viewer is sent the word "index".
  EXPECT_EQ(log.starts[1], (QStringList{Help::besideProgram(), QStringLiteral("0")}));
}

// The file is looked for before the viewer is started, and each request reports the problem
// afresh, hence two messages for two calls.
TEST_F(HelpTest, AMissingHelpFileIsReportedAndNothingStarts) {
  auto help = makeHelp(QDir::temp().filePath(QStringLiteral("no-such-folder/KINVELEN.HLP")));
  help->showIndex(nullptr);
  help->showTopic(21, nullptr);
  EXPECT_TRUE(log.starts.empty());
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("KINVELEN.HLP")));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("no-such-folder")));
}

TEST_F(HelpTest, AViewerThatDoesNotStartIsReported) {
  log.startFails = true;
  auto help = makeHelp();
  QWidget owner;
  help->showTopic(20, &owner);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // The message belongs to the window that asked for help.
  EXPECT_EQ(dialogs.messages[0].owner, &owner);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("/opt/kinvel/kinvhelp")));
}

TEST_F(HelpTest, F1InAModalDialogStartsTheViewerThenBringsItForward) {
  // The test does not call this object again, but it must exist for F1 to have an effect.
  auto help = makeHelp();
  Dialog3D dialog(nullptr, QStringLiteral("DATECONVERT"), QStringLiteral("Modal"), {100, 40});
  setHelpContext(dialog, 20);
  std::vector<std::size_t> startsWhileModal;
  // Registered before exec(), which does not return until the dialog closes; the callback closes
  // it at the end.
  test::whenModalOpens([&](QWidget& modal) {
    QTest::keyClick(&modal, Qt::Key_F1);
    startsWhileModal.push_back(log.starts.size());
    QTest::keyClick(&modal, Qt::Key_F1);
    QTest::keyClick(&modal, Qt::Key_F1, Qt::ShiftModifier);  // not the help key
    startsWhileModal.push_back(log.starts.size());
    modal.close();
  });
  dialog.exec();
  // The first F1 starts the viewer. The second adds no start but a single "topic 20" line, and
  // Shift+F1 adds neither.
  EXPECT_EQ(startsWhileModal, (std::vector<std::size_t>{1, 1}));
  ASSERT_EQ(log.starts.size(), 1u);
  EXPECT_EQ(log.starts[0], (QStringList{Help::besideProgram(), QStringLiteral("20")}));
  EXPECT_EQ(log.sent, std::vector<QByteArray>{"topic 20\n"});
}

// The search climbs from a widget through its parents, even from a dialog to the window that owns
// it, and stops at the first context set. With none set, or with no widget at all, the result is
// 0, the index.
TEST(HelpContextTest, AWindowWithoutOneTakesItsOwners) {
  QWidget owner;
  setHelpContext(owner, 7);
  QWidget page(&owner);
  QWidget message(&owner, Qt::Dialog);
  QWidget alone;
  EXPECT_EQ(helpContextOf(&page), 7);
  EXPECT_EQ(helpContextOf(&message), 7);
  setHelpContext(message, 21);
  EXPECT_EQ(helpContextOf(&message), 21);
  EXPECT_EQ(helpContextOf(&alone), 0);
  EXPECT_EQ(helpContextOf(nullptr), 0);
}

class HelpWindowTest : public ::testing::Test {
 protected:
  // The help file must be present, since the loaded result is used at once. file is declared
  // before window because the window is built from it.
  HelpWindowTest() : file(*HelpFile::load(Help::besideProgram())), window(file) {}
  HelpFile file;
  HelpWindow window;
};

TEST_F(HelpWindowTest, ShowsTopicsTheIndexAndTellsOfATopicItLacks) {
  window.bringForward(21);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.shownContext(), 21);
  EXPECT_TRUE(window.shownHtml().contains(QStringLiteral("Fixed-Ok")));
  test::saveScreenshot(window, QStringLiteral("HelpWindow-topic21"));

  window.bringForward(Help::kIntroduction);
  EXPECT_EQ(window.shownContext(), Help::kIntroduction);
  test::saveScreenshot(window, QStringLiteral("HelpWindow-introduction"));

  window.bringForward(0);
  EXPECT_EQ(window.shownContext(), 0);
  EXPECT_TRUE(window.shownHtml().contains(QStringLiteral("General setup")));
  test::saveScreenshot(window, QStringLiteral("HelpWindow-index"));

  window.bringForward(99);
  // A number without a topic counts as context 0, but the page says which topic is lacking.
  EXPECT_EQ(window.shownContext(), 0);
  EXPECT_TRUE(window.shownHtml().contains(QStringLiteral("no topic 99")));
}

TEST_F(HelpWindowTest, ThePageScrollsFromTheKeyboardAndEscapeCloses) {
  // Made small so that the introduction does not fit and there is something to scroll.
  window.resize(360, 200);
  window.bringForward(Help::kIntroduction);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QScrollBar* bar = window.page()->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the introduction is longer than a small window";
  EXPECT_EQ(QApplication::focusWidget(), window.page());
  QTest::keyClick(window.page(), Qt::Key_PageDown);
  EXPECT_GT(bar->value(), 0);

  QTest::keyClick(window.page(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  window.bringForward(19);
  EXPECT_TRUE(window.isVisible()) << "a later request shows the window again";
  EXPECT_EQ(window.shownContext(), 19);
}

// The pages shown are 4, 5, 21 and 0, and Back must give 21, 5 and 4 in turn. The second request
// for 21 must leave no entry, or the second step back would show 21 again instead of 5. Alt+Left,
// Backspace and the button are each used for one step.
TEST_F(HelpWindowTest, BackReturnsThroughLinksButtonsAndRequestsInTurn) {
  window.bringForward(4);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QPushButton* back = nullptr;
  QPushButton* index = nullptr;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("&Back")) back = button;
    if (button->text() == QStringLiteral("&Index")) index = button;
  }
  ASSERT_TRUE(back != nullptr && index != nullptr);
  EXPECT_FALSE(back->isEnabled()) << "nothing was shown before the first page";

  // Emits the signal that a click on the link would cause, which spares the test from finding the
  // link on the page.
  emit window.page()->anchorClicked(QUrl(QStringLiteral("#topic-5")));  // a link
  EXPECT_EQ(window.shownContext(), 5);
  window.bringForward(21);  // F1 in another window of the program
  window.bringForward(21);  // and again: no move
  index->click();
  EXPECT_EQ(window.shownContext(), 0);
  ASSERT_TRUE(back->isEnabled());

  QTest::keyClick(window.page(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(window.shownContext(), 21);
  QTest::keyClick(window.page(), Qt::Key_Backspace);
  EXPECT_EQ(window.shownContext(), 5);
  back->click();
  EXPECT_EQ(window.shownContext(), 4);
  EXPECT_TRUE(window.shownHtml().contains(QStringLiteral("The main window")));
  EXPECT_FALSE(back->isEnabled());
  QTest::keyClick(window.page(), Qt::Key_Backspace);
  EXPECT_EQ(window.shownContext(), 4) << "Back with nothing before stays";

  // Help on the help window is an ordinary move, so Back leads from it to topic 4 again.
  QTest::keyClick(window.page(), Qt::Key_F1);
  EXPECT_EQ(window.shownContext(), HelpFile::kKeyboard) << "F1 is help on the help window";
  back->click();
  EXPECT_EQ(window.shownContext(), 4);
}

TEST_F(HelpWindowTest, RequestsArriveLineByLineUntilTheInputEnds) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  HelpRequestReader reader(pipeEnds[0], window);
  QSignalSpy finished(&reader, &HelpRequestReader::finished);

  // The 25 bytes are two complete lines of 9 and the 7 characters "topic 1". The nonsense line is
  // skipped, and the unfinished one must wait for its line break, or topic 1 would be shown.
  ASSERT_EQ(write(pipeEnds[1], "topic 20\nnonsense\ntopic 1", 25), 25);
  // The check repeats while events are processed, because the reader takes its input from the
  // event loop.
  QTRY_COMPARE(window.shownContext(), 20);
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(write(pipeEnds[1], "9\n", 2), 2);
  QTRY_COMPARE(window.shownContext(), 19);  // a request split over two reads
  EXPECT_EQ(finished.count(), 0);

  // Closing the writing end gives the reader its end of input, which is the only thing here that
  // makes it finish.
  close(pipeEnds[1]);
  QTRY_COMPARE(finished.count(), 1);
  close(pipeEnds[0]);
}

// Runs the real viewer program, whose path the build supplies as KINVELA_HELP_VIEWER.
TEST(HelpViewerProgramTest, RunsUntilItsInputEndsAndRefusesBadArguments) {
  ProcessViewerLink viewer;
  ASSERT_TRUE(viewer.start(QStringLiteral(KINVELA_HELP_VIEWER),
                           {Help::besideProgram(), QStringLiteral("21")}));
  viewer.send(helpRequest(19));
  // Leaves time for a viewer that would quit after its first requests to do so before the check.
  QTest::qWait(300);
  EXPECT_TRUE(viewer.isRunning()) << "the viewer waits for more requests";
  viewer.stop();
  EXPECT_FALSE(viewer.isRunning());
  // Status 0 shows that the viewer ended in an orderly way when it was stopped.
  EXPECT_EQ(viewer.exitCode(), 0);

  const QString program = QStringLiteral(KINVELA_HELP_VIEWER);
  // Status 2 means wrong arguments, here a context that is no number and then none at all. Status
  // 1 means that the arguments were accepted but the help file could not be loaded.
  EXPECT_EQ(QProcess::execute(program, {Help::besideProgram(), QStringLiteral("x")}), 2);
  EXPECT_EQ(QProcess::execute(program, {}), 2);
  EXPECT_EQ(QProcess::execute(program, {QStringLiteral("/no/such/KINVELEN.HLP")}), 1);
}

}  // namespace
}  // namespace kinvela
