#include "gui/gedcom/ImportRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/database/Database.h"
#include "core/database/FileBytes.h"
#include "core/gedcom/GedcomImport.h"
#include "core/text/StringTable.h"
#include "gui/gedcom/ImportStatusWindow.h"
#include "gui/look/ProgressMeter.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/PromptDialogs.h"

namespace kinvela {

namespace {

constexpr int kImportingText = 112;   // "Importing..."
constexpr int kCannotOpenMessage = 5;  // "The file cannot be opened"
constexpr int kNotGedcomMessage = 17;  // "The file is not in GEDCOM-format"
constexpr int kSteps = 1000;           // finer than the meter's bar and its percentage

// A window that the window system has not shown yet takes no painting: wait for it to
// be shown, for a second at most, so the meter is seen from its start.
void waitUntilShown(QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  QTimer wake;  // ends each wait below even when no event comes
  wake.start(20);
  while (window.windowHandle() && !window.windowHandle()->isExposed() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
}

// Feeds the meter the records read so far. It is shown again at each thousandth of the
// total, and each time the pending paint events (never the user's input) are handled, so
// the windows stay drawn while the import holds the one thread.
class MeterFeed {
 public:
  explicit MeterFeed(ProgressMeter& meter) : meter_(meter) {}

  void operator()(int done, int total) {
    if (done == 0) {
      meter_.setTotal(total);
      waitUntilShown(meter_);
    }
    const int step = total > 0 ? static_cast<int>(std::int64_t{done} * kSteps / total) : kSteps;
    if (step == shownStep_) return;
    shownStep_ = step;
    meter_.show(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  ProgressMeter& meter_;
  int shownStep_ = -1;
};

// The file the import would replace: the new database's name or the open database.
std::string targetOf(const Database& database, const std::string& path, bool createNew) {
  if (createNew) return importedDatabaseName(path);
  return database.hasFileName ? database.fileName : std::string();
}

// A new database named like an existing file would write over it at the next save: the
// user says first whether that file may go.
bool mayTakeNameOf(QWidget* owner, const std::string& target) {
  std::error_code error;
  if (!std::filesystem::exists(target, error)) return true;
  ReplaceQuestionDialog question(toQString(target), owner);
  return question.exec() == ReplaceQuestionDialog::kYes;
}

void showFailure(QWidget* owner, const GedcomContext& context, const std::string& path,
                 const ImportFailure& failure) {
  switch (failure.kind) {
    case ImportFailure::Kind::cannotOpen:
      context.dialogs.showMessage(kCannotOpenMessage, true, owner);
      break;
    case ImportFailure::Kind::notGedcom:
      context.dialogs.showMessage(kNotGedcomMessage, true, owner);
      break;
    default:
      context.prompts.showFileProblem(path, describe(failure));
  }
}

}  // namespace

ImportStatusWindow* importGedcomFile(QWidget* owner, const GedcomContext& context,
                                     const QString& path, bool createNew) {
  const std::string file = fileNameOf(path);
  const std::string target = targetOf(context.database, file, createNew);
  if (!target.empty() && isSameFile(file, target)) {
    context.prompts.showFileProblem(file, "is the database it would be read into; give another file");
    return nullptr;
  }
  if (createNew && !mayTakeNameOf(owner, target)) return nullptr;
  ImportOutcome outcome;
  {
    const WaitCursor hourGlass;
    ProgressMeter meter(owner, toQString(text(kImportingText)));
    MeterFeed feed(meter);
    ImportOptions options;
    options.createNewDatabase = createNew;
    outcome = importGedcom(file, context.database, context.profile, options, std::ref(feed));
  }
  if (outcome.failure) {
    showFailure(owner, context, file, *outcome.failure);
    return nullptr;
  }
  auto* status = new ImportStatusWindow(owner, outcome.result, context.help);
  status->show();
  return status;
}

}  // namespace kinvela
