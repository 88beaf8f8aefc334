// The shipped help file against the program: every topic a window asks for is there,
// every link leads somewhere, and the sections keep the order of their numbers.

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <set>

#include "gui/dates/DateConvertDialog.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/editing/PersonDialog.h"
#include "gui/editing/TextSearchDialog.h"
#include "gui/gedcom/ExportDialog.h"
#include "gui/gedcom/ImportDialog.h"
#include "gui/gedcom/ImportStatusWindow.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpFile.h"
#include "gui/platform/HelpKey.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/PrintoutSetupDialog.h"
#include "gui/refmaterial/ReferenceViewer.h"
#include "gui/shell/DateErrorDialog.h"
#include "gui/shell/GeneralSetupWindow.h"
#include "gui/statistics/StatSelectDialog.h"
#include "gui/trees/PrintWindow.h"
#include "gui/trees/TreeSetupDialog.h"
#include "gui/trees/TreeWindow.h"

namespace kinvela {
namespace {

// Looks up the context number of each listed window or command in the shipped file. The list is
// kept by hand, so a window that gets a new help context is covered only once its constant is
// added here.
TEST(HelpFileContentTest, EveryContextTheWindowsAskForHasItsTopic) {
  const auto file = HelpFile::load(Help::besideProgram());
  ASSERT_TRUE(file.has_value());
  const int asked[] = {Help::kIntroduction,
                       HelpFile::kKeyboard,
                       kMainWindowHelp,
                       kFileCommandsHelp,
                       kFileDialogsHelp,
                       kDatabaseInformationHelp,
                       PersonDialog::kHelpTopic,
                       PersonDialog::kNoFileNameHelpTopic,
                       FamilyEditor::kHelpContext,
                       ImportStatusWindow::kHelpContext,
                       TreeSetupDialog::kHelpContext,
                       TreeWindow::kHelpContext,
                       PrintWindow::kHelpContext,
                       StatSelectDialog::kHelpContext,
                       PrintoutSetupDialog::kHelpTopic,
                       ListWindow::kHelpTopic,
                       GeneralSetupWindow::kHelpTopic,
                       DateConvertDialog::kHelpTopic,
                       DateErrorDialog::kHelpTopic,
                       TextSearchDialog::kHelpTopic,
                       ImportDialog::kHelpContext,
                       ExportDialog::kHelpContext,
                       ReferenceViewer::kHelpTopic};
  // EXPECT lets the loop go on, so one run names all the missing numbers.
  for (const int context : asked) EXPECT_NE(file->topic(context), nullptr) << context;
}

TEST(HelpFileContentTest, LinksLeadToTopicsAndSectionsStandInNumberOrder) {
  const auto shipped = HelpFile::load(Help::besideProgram());
  ASSERT_TRUE(shipped.has_value());
  const HelpFile& file = *shipped;
  // Captures what follows the # in a link within the file, so href="#topic-5" yields topic-5. The
  // re delimiter is needed because the pattern itself contains a bracket followed by a quote,
  // which would end a plain raw string.
  static const QRegularExpression link(QStringLiteral(R"re(href="#([^"]*)")re"));
  // A set, so a target that many topics link to is checked once.
  std::set<QString> targets;
  for (const HelpTopic& topic : file.topics()) {
    for (auto match = link.globalMatch(topic.html); match.hasNext();)
      targets.insert(match.next().captured(1));
  }
  // Without this the loop below would pass on a file in which no link was found.
  ASSERT_FALSE(targets.empty());
  for (const QString& target : targets) {
    // The index is a page of its own and has no topic number to look up.
    if (target == QStringLiteral("index")) continue;
    ASSERT_TRUE(target.startsWith(QStringLiteral("topic-"))) << target.toStdString();
    // Skips the 6 characters of "topic-" and reads the rest as the number.
    EXPECT_NE(file.topic(target.mid(6).toInt()), nullptr) << target.toStdString();
  }
  // Compares each topic with the one before it. The comparison is strict, so two sections with the
  // same number fail as well.
  for (std::size_t i = 1; i < file.topics().size(); ++i) {
    EXPECT_LT(file.topics()[i - 1].context, file.topics()[i].context)
        << "after topic " << file.topics()[i - 1].context;
  }
}

}  // namespace
}  // namespace kinvela
