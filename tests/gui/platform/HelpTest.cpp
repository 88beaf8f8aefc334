#include "gui/platform/Help.h"

#include <gtest/gtest.h>
#include <QDir>

#include "GuiTestSupport.h"

namespace kinvela {
namespace {

TEST(HelpFileTest, TheShippedFileHasEveryTopicTheProgramAsksFor) {
  const auto file = HelpFile::load(Help::besideProgram());
  ASSERT_TRUE(file.has_value()) << "the build copies KINVELEN.HLP beside the program";
  for (int context :
       {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 28}) {
    const HelpTopic* topic = file->topic(context);
    ASSERT_NE(topic, nullptr) << "topic " << context;
    EXPECT_FALSE(topic->title.startsWith(QStringLiteral("Topic ")))
        << "topic " << context << " has a title";
    EXPECT_GT(topic->html.size(), 150) << "topic " << context << " explains something";
  }
  EXPECT_EQ(file->topic(21)->title, QStringLiteral("Error in date-format"));
  EXPECT_TRUE(file->indexHtml().contains(QStringLiteral("href=\"#topic-21\"")));
}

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

TEST(HelpTest, ShowsTheIndexTheIntroductionAndTopicsByNumber) {
  test::ScriptedDialogs dialogs;
  Help help(dialogs);
  help.showTopic(21, nullptr);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_EQ(help.window()->shownContext(), 21);
  EXPECT_TRUE(help.window()->shownHtml().contains(QStringLiteral("Fixed-Ok")));
  test::saveScreenshot(*help.window(), QStringLiteral("HelpWindow-topic21"));

  help.showIntroduction(nullptr);
  EXPECT_EQ(help.window()->shownContext(), Help::kIntroduction);
  test::saveScreenshot(*help.window(), QStringLiteral("HelpWindow-introduction"));

  help.showIndex(nullptr);
  EXPECT_EQ(help.window()->shownContext(), 0);
  EXPECT_TRUE(help.window()->shownHtml().contains(QStringLiteral("Tree print window")));
  test::saveScreenshot(*help.window(), QStringLiteral("HelpWindow-index"));

  help.showTopic(99, nullptr);
  EXPECT_EQ(help.window()->shownContext(), 0);
  EXPECT_TRUE(help.window()->shownHtml().contains(QStringLiteral("no topic 99")));
  EXPECT_TRUE(dialogs.messages.empty());
  help.close();
  EXPECT_FALSE(help.window()->isVisible());
}

TEST(HelpTest, AMissingHelpFileIsReportedAndNoWindowOpens) {
  test::ScriptedDialogs dialogs;
  Help help(dialogs, QDir::temp().filePath(QStringLiteral("no-such-folder/KINVELEN.HLP")));
  help.showIndex(nullptr);
  help.showTopic(21, nullptr);
  EXPECT_EQ(help.window(), nullptr);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("KINVELEN.HLP")));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("no-such-folder")));
}

}  // namespace
}  // namespace kinvela
