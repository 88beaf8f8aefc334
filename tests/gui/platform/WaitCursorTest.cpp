#include "gui/platform/WaitCursor.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QWidget>

#include "GuiTestSupport.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela {
namespace {

// The cursor the user sees over the program's windows: none means the windows' own.
std::optional<Qt::CursorShape> shownCursor() {
  const QCursor* cursor = QApplication::overrideCursor();
  if (cursor == nullptr) return std::nullopt;
  return cursor->shape();
}

// File work that can stop half-way, as a failed read does.
bool loadUntil(bool fails, std::optional<Qt::CursorShape>& duringWork) {
  const WaitCursor hourGlass;
  duringWork = shownCursor();
  if (fails) return false;
  return true;
}

TEST(WaitCursorTest, TheArrowComesBackHoweverTheWorkEnds) {
  for (const bool fails : {true, false}) {
    std::optional<Qt::CursorShape> duringWork;
    EXPECT_EQ(loadUntil(fails, duringWork), !fails);
    EXPECT_EQ(duringWork, Qt::WaitCursor) << "fails " << fails;
    EXPECT_EQ(shownCursor(), std::nullopt) << "fails " << fails;
  }
}

TEST(WaitCursorTest, GuardsNestAndTheOuterCursorComesBack) {
  {
    const WaitCursor outer;
    {
      const WaitCursor inner;
      const ArrowCursor question;
      EXPECT_EQ(shownCursor(), Qt::ArrowCursor);
    }
    EXPECT_EQ(shownCursor(), Qt::WaitCursor);
  }
  EXPECT_EQ(shownCursor(), std::nullopt);
}

// Remembers the cursor that was shown while each message was on the screen.
class CursorRecordingDialogs : public test::ScriptedDialogs {
 public:
  using ScriptedDialogs::ScriptedDialogs;
  void messageBox(QWidget* owner, const QString& text, const QString& caption) override {
    cursors.push_back(shownCursor());
    ScriptedDialogs::messageBox(owner, text, caption);
  }
  std::vector<std::optional<Qt::CursorShape>> cursors;
};

TEST(WaitCursorTest, AMessageDuringFileWorkShowsTheArrowAndThenTheHourGlassAgain) {
  QWidget mainWindow;
  CursorRecordingDialogs dialogs(&mainWindow);
  GuiPrompts prompts(dialogs);
  {
    const WaitCursor hourGlass;
    prompts.showMessage(18, false);
    EXPECT_EQ(shownCursor(), Qt::WaitCursor);
  }
  EXPECT_EQ(dialogs.cursors, (std::vector<std::optional<Qt::CursorShape>>{Qt::ArrowCursor}));
  EXPECT_EQ(shownCursor(), std::nullopt);
}

}  // namespace
}  // namespace kinvela
