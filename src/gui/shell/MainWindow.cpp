/*
 * Runs the program's main window, which owns the open database, the profile and the printouts and
 * lends them to the dialogs. Menu and toolbar are built from the MainMenu tables, and both send
 * their ids to runCommand, which finds the handler in kCommands. File commands pass through the
 * member runFileCommand, so that windows showing a replaced database are closed and the caption
 * follows the file name. Tree windows are tied to the signal databaseReplaced instead of being
 * kept in a list. Closing runs in a fixed order: the setup window writes its pages, the profile is
 * saved, and then the exit command may still refuse.
 */
#include "gui/shell/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <algorithm>

#include "core/database/ProfileFile.h"
#include "core/database/Validation.h"
#include "core/trees/TreeIndex.h"
#include "gui/dates/DateConvertDialog.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/editing/PersonDialog.h"
#include "gui/editing/TextSearchDialog.h"
#include "gui/gedcom/ExportDialog.h"
#include "gui/gedcom/ImportDialog.h"
#include "gui/gedcom/ImportRun.h"
#include "gui/look/ControlHost.h"
#include "gui/look/ToolbarButton.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/PrintoutSetupDialog.h"
#include "gui/shell/AboutDialog.h"
#include "gui/shell/AppContext.h"
#include "gui/shell/DbInfoDialog.h"
#include "gui/shell/GeneralSetupWindow.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/MainMenu.h"
#include "gui/shell/WindowPlacement.h"
#include "gui/statistics/StatSelectDialog.h"
#include "gui/trees/PrintWindow.h"
#include "gui/trees/TreeSetupDialog.h"

namespace kinvela {

namespace {

// Holds until placeFromProfile runs later in the constructor.
constexpr QRect kStartGeometry{60, 60, 500, 250};
constexpr int kNoBadDataMessage = 13;    // "No bad data was found"
constexpr int kOnePrintoutMessage = 14;  // "You can only open one printout-window at a time"

QString qText(std::string_view text) { return toQString(text); }

// The grey client area: the class background and the logo, centred below the buttons.
class MainClient : public QWidget {
 public:
  explicit MainClient(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(kGrey));
    // The position is worked out from the present size at every paint, so the logo stays centred
    // when the window is resized.
    painter.drawImage(MainWindow::logoPosition(size()), resourceImage("LOGOBIT1"));
  }
};

// A picture button that shows when its command is not available.
class CommandButton : public ToolbarButton {
 public:
  using ToolbarButton::ToolbarButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The picture is painted first and the veil over it; the other way round the picture could
    // cover the veil.
    ToolbarButton::paintEvent(event);
    if (isEnabled()) return;
    QPainter painter(this);
    QColor veil = toQColor(kLightGrey);
    // 160 of 255 is about 63 percent cover, so the picture still shows through.
    veil.setAlpha(160);
    painter.fillRect(rect(), veil);
  }
};

// A toolbar button stands for the command of its row.
int commandOf(int id) {
  // Button ids are translated and other ids pass unchanged, so callers may hand in either kind:
  // 102 becomes 1103, and 1103 stays 1103.
  for (const auto& row : kToolbarButtons) {
    if (row.id == id) return row.command;
  }
  return id;
}

}  // namespace

// The dispatch of MAINMENU. Commands whose windows do not exist yet have no handler.
const MainWindow::Command MainWindow::kCommands[] = {
    {1101, &MainWindow::onNew},
    {1102, &MainWindow::onOpen},
    {1103, &MainWindow::onSave},
    {1104, &MainWindow::onSaveAs},
    {1105, &MainWindow::onImport},
    {1106, &MainWindow::onExport},
    {1107, &MainWindow::onExit},
    {1401, &MainWindow::onPersons},
    {1404, &MainWindow::onFamilies},
    {1402, &MainWindow::onTextSearch},
    {1201, &MainWindow::onTrees},
    {1301, &MainWindow::onStatistics},
    {1601, &MainWindow::onPrintouts},
    {1501, &MainWindow::onGeneralSetup},
    {1502, &MainWindow::onDateConversion},
    {1503, &MainWindow::onDataValidation},
    {1504, &MainWindow::onDatabaseInformation},
    {1901, &MainWindow::onHelpIndex},
    {1902, &MainWindow::onIntroduction},
    {1903, &MainWindow::onAbout},
};

MainWindow::MainWindow(AppContext& app)
    : app_(app), fields_{app.fieldMacros, database_.databaseChanged,
                         profile_,        app.today,
                         app.dialogs,     app.help},
      printouts_(database_, profile_, app.today, app.printer, app.dialogs, app.help) {
  setObjectName(QStringLiteral("kinvwindow"));
  setWindowIcon(QPixmap::fromImage(resourceImage("aakinvela")));
  setCentralWidget(new MainClient(this));
  setGeometry(kStartGeometry);
  buildMenu();
  buildToolbar();
  setHelpContext(*this, kMainWindowHelp);
  // F10 takes the keyboard to the menu bar: its first menu opens, the arrows go on.
  connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });

  // Has to come before the profile is loaded: the message about a damaged file and the automatic
  // open both go through the prompts, which appear over the main window.
  app_.dialogs.setMainWindow(this);
  const LoadedProfile loaded = loadProfile(app_.profileFile, app_.machine);
  // Assigned into the existing member, so a reference to profile_ taken during construction sees
  // the loaded values.
  profile_ = loaded.profile;
  if (loaded.status == LoadedProfile::Status::unreadable) {
    app_.prompts.showFileProblem(
        app_.profileFile.string(),
        "The settings file is damaged: the program starts with its installation settings.");
  }
  placeFromProfile(*this, profile_, kMainWindowRect);
  // Needs the loaded profile for the flag and the file name, and precedes showCaption so that the
  // title names the file just opened.
  if (profile_.autoOpen) autoOpenDatabase(database_, profile_, app_.prompts);
  showCaption();
}

MainWindow::~MainWindow() {
  // Sent from the destructor's body while database_ and profile_ still exist. The members are
  // destroyed next, and child widgets are deleted only after that by the base class, so tree
  // windows are told to close before their data goes.
  emit databaseReplaced();
  // Another main window may have registered itself meanwhile; its entry must not be cleared.
  if (app_.dialogs.mainWindow() == this) app_.dialogs.setMainWindow(nullptr);
}

// Walks the commands in table order and makes a pop-up when its first command turns up, so the
// order of the bar follows kMainMenuCommands. A command whose pop-up has an empty title, such as
// 1201, becomes an item of the bar itself.
void MainWindow::buildMenu() {
  std::map<int, QMenu*> popups;
  QMenuBar* helpBar = nullptr;
  for (const MenuCommand& item : kMainMenuCommands) {
    const MenuPopup& popup = kMainMenuPopups[static_cast<std::size_t>(item.popup)];
    QAction* action = nullptr;
    if (popup.title.empty()) {
      action = menuBar()->addAction(qText(item.text));
    } else {
      // A reference into the map: a new key starts as null, and the assignment below stores the
      // new menu for the commands that follow.
      QMenu*& menu = popups[item.popup];
      if (!menu) {
        QMenuBar* bar = menuBar();
        if (popup.atRight) {
          // The bar's right corner holds a bar of its own for the pop-ups at the right.
          if (!helpBar) {
            helpBar = new QMenuBar(menuBar());
            menuBar()->setCornerWidget(helpBar, Qt::TopRightCorner);
          }
          bar = helpBar;
        }
        menu = bar->addMenu(qText(popup.title));
      }
      action = menu->addAction(qText(item.text));
    }
    action->setObjectName(QStringLiteral("id%1").arg(item.id));
    action->setEnabled(isCommandEnabled(item.id));
    // The id is copied into the lambda, which runs long after the loop has ended.
    connect(action, &QAction::triggered, this, [this, id = item.id] { runCommand(id); });
    actions_[item.id] = action;
  }
}

void MainWindow::buildToolbar() {
  for (const auto& row : kToolbarButtons) {
    auto* button = new CommandButton(std::string(row.bitmap), client());
    registerControl(*button, row.id);
    // Button ids run on from the first one, so id 103 lies 103 - 101 = 2 widths from the left
    // edge.
    button->setGeometry((row.id - kToolbarButtons[0].id) * ToolbarButton::kWidth, 0,
                        ToolbarButton::kWidth, ToolbarButton::kHeight);
    button->setEnabled(isCommandEnabled(row.command));
    // Sends the button's own id, not the command; runCommand translates it, 103 to 1401.
    connect(button, &QAbstractButton::clicked, this, [this, id = row.id] { runCommand(id); });
  }
}

QPoint MainWindow::logoPosition(QSize client) {
  // A client area narrower than the logo gives a negative x, which cuts the picture equally on
  // both sides.
  return {(client.width() - kLogoWidth) / 2, (client.height() - kLogoCentringHeight) / 2};
}

// Only a-z become capitals: "gård" shows as "GåRD".
QString MainWindow::captionOf(const std::string& fileName) {
  QString caption = pathOf(fileName);
  for (QChar& c : caption) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = c.toUpper();
  }
  return caption;
}

void MainWindow::showCaption() { setWindowTitle(captionOf(database_.fileName)); }

// Takes command and button ids alike. An id without a row in kCommands, or with a null handler,
// counts as disabled, and this decides how menu items and buttons start out.
bool MainWindow::isCommandEnabled(int id) const {
  id = commandOf(id);
  const auto* command = std::find_if(std::begin(kCommands), std::end(kCommands),
                                     [id](const Command& c) { return c.id == id; });
  return command != std::end(kCommands) && command->handler != nullptr;
}

// Takes command ids only: a button id such as 102 is not translated and gives null.
QAction* MainWindow::menuAction(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::runCommand(int id) {
  id = commandOf(id);
  // Ids are unique in kCommands, so at most one handler runs; an unknown id does nothing.
  for (const Command& command : kCommands) {
    if (command.id == id && command.handler) (this->*command.handler)();
  }
}

// Returns whether the command went on; false means that it was abandoned or failed, and the
// callers then stop.
bool MainWindow::runFileCommand(FileCommand command, bool retitle) {
  bool wentOn = false;
  {
    // The inner block ends the wait cursor before windows are closed and the caption is set.
    const WaitCursor hourGlass;
    // The qualified name is needed: the member of the same name hides the free function that does
    // the work.
    wentOn = kinvela::runFileCommand(command, database_, profile_, app_.prompts);
  }
  // Import is left out because onImport closes the windows itself, once the file has really been
  // read in.
  const bool replaced = command == FileCommand::newDatabase || command == FileCommand::open;
  if (wentOn && replaced) closeDatabaseWindows();
  if (retitle) showCaption();
  return wentOn;
}

// The family editors, a printout and the trees show persons of the database as it was.
void MainWindow::closeDatabaseWindows() {
  if (ListWindow* printout = printouts_.window()) printout->close();
  // Editors are found as children of this window, so onFamilies must keep passing it as their
  // parent. findChildren returns a separate list, which closing an editor does not disturb.
  for (FamilyEditor* editor : findChildren<FamilyEditor*>()) editor->close();
  emit databaseReplaced();
}

void MainWindow::onNew() { runFileCommand(FileCommand::newDatabase, true); }
void MainWindow::onOpen() { runFileCommand(FileCommand::open, true); }
void MainWindow::onSave() { runFileCommand(FileCommand::save, false); }
void MainWindow::onSaveAs() { runFileCommand(FileCommand::saveAs, true); }
void MainWindow::onExit() { close(); }

void MainWindow::onImport() {
  // The import command comes first, and if it does not go on, the dialog is never shown.
  if (!runFileCommand(FileCommand::import, false)) return;
  const GedcomContext context{database_,    profile_,    app_.today,   app_.lastPickedRow,
                              app_.dialogs, app_.help,   app_.prompts, gedcomPath_};
  ImportDialog dialog(this, context);
  if (dialog.exec() != 1) return;
  // Reads gedcomPath_ after the dialog has had it in its context; onExport hands over the same
  // member, so both dialogs share one path.
  if (!importGedcomFile(this, context, gedcomPath_, dialog.createNewDatabase())) return;
  // Comes after a successful import only, so a cancelled or failed one leaves the open windows
  // alone.
  closeDatabaseWindows();
  showCaption();
}

void MainWindow::onExport() {
  const GedcomContext context{database_,    profile_,    app_.today,   app_.lastPickedRow,
                              app_.dialogs, app_.help,   app_.prompts, gedcomPath_};
  ExportDialog dialog(this, context);
  dialog.exec();
}

GeneralSetupWindow* MainWindow::generalSetupWindow() const { return setupWindow_.data(); }

// Modeless; a second request brings the open window to the front.
void MainWindow::onGeneralSetup() {
  // setupWindow_ must turn null when the window deletes itself on closing; that is what lets a
  // later request build a new one.
  if (!setupWindow_) {
    setupWindow_ = new GeneralSetupWindow(profile_, fields_, this);
    setupWindow_->show();
  }
  setupWindow_->raise();
  setupWindow_->activateWindow();
}

void MainWindow::onTextSearch() {
  TextSearchDialog dialog(this, printouts_);
  dialog.exec();
}

// The findings of the whole database as the printout "Data-validation"; message 13 when
// there are none.
void MainWindow::onDataValidation() {
  // Tested before anything is changed, because the open printout and this command use the same
  // printouts_.job.
  if (printouts_.windowOpen()) {
    app_.dialogs.showMessage(kOnePrintoutMessage, true, this);
    return;
  }
  PrintJob& job = printouts_.job;
  {
    const WaitCursor hourGlass;
    // The findings go straight into the shared job, so openWindow below needs no further data.
    job.set.entries = validationFindings(database_, profile_.dateFormat, app_.today);
  }
  job.kind = ReportKind::validation;
  job.include = Include::none;
  job.setHeadline(true);
  if (job.set.empty()) {
    app_.dialogs.showMessage(kNoBadDataMessage, true, this);
  } else {
    printouts_.openWindow(this);
  }
}

void MainWindow::onPersons() {
  PersonDialog dialog(this, database_, fields_, app_.prompts, app_.lastPickedRow, &printouts_);
  dialog.exec();
}

// Modeless, without a person; each request opens another editor.
void MainWindow::onFamilies() {
  // No pointer is kept: the parent owns the editor, and closeDatabaseWindows finds it again
  // through the parent.
  new FamilyEditor(this, database_, app_.prompts, fields_, app_.lastPickedRow, 0, &printouts_);
}

// Each OK there opens a tree window, which closes when the database is replaced.
void MainWindow::onTrees() {
  TreeContext context{database_,
                      profile_,
                      app_.today,
                      app_.lastPickedRow,
                      app_.dialogs,
                      app_.help,
                      [this](QWidget& window) {
                        // The window is the receiver, so Qt drops the connection when it is
                        // destroyed, and a tree closed earlier by the user leaves nothing behind.
                        connect(this, &MainWindow::databaseReplaced, &window, &QWidget::close);
                      }};
  TreeSetupDialog dialog(this, context, [this, context](const TreeRequest& request,
                                                        TreeOutput output) {
    // Captures this window alone, since the tree window may call it long after the setup dialog
    // and the locals here are gone.
    const auto openIndex = [this](PrintWindow& window) {
      setTreeIndexPrintout(printouts_.job, window.layout(), profile_, app_.today);
      printouts_.openWindow(&window);
    };
    // Passing the new window to adopt is what makes it close with the database; one opened without
    // it would go on showing replaced persons.
    context.adopt(*new PrintWindow(request, output, context, app_.printer, openIndex));
  });
  dialog.exec();
}

void MainWindow::onDateConversion() {
  DateConvertDialog dialog(this, database_, profile_.dateFormat, app_.today, app_.dialogs,
                           app_.help);
  dialog.exec();
}

void MainWindow::onStatistics() {
  StatSelectDialog dialog(this, database_, profile_, app_.today, app_.dialogs, app_.help,
                          app_.lastPickedRow, &printouts_);
  dialog.exec();
}

void MainWindow::onDatabaseInformation() {
  DbInfoDialog dialog(database_, this);
  dialog.exec();
}

void MainWindow::onPrintouts() { PrintoutSetupDialog::open(this, printouts_, app_.lastPickedRow); }

void MainWindow::onHelpIndex() { app_.help.showIndex(this); }
void MainWindow::onIntroduction() { app_.help.showIntroduction(this); }

void MainWindow::onAbout() {
  AboutDialog dialog(this);
  dialog.exec();
}

// The close query agrees unless the save question was left without an answer (or the
// changes to be saved were not); once it agreed, the sequence does not run again.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // After an agreed exit, a further close event is accepted at once, without saving or asking
  // again.
  if (exited_) return;
  // The setup window writes its pages into the profile as it closes: before it is saved.
  if (setupWindow_) setupWindow_->close();
  emit databaseReplaced();
  // The placement goes into the profile before saveProfile writes it; set later, it would miss the
  // file.
  storeWindowPlacement(profile_, kMainWindowRect, *this);
  // A failed save is reported but does not stop the closing.
  if (const auto error = saveProfile(profile_, app_.profileFile)) {
    app_.prompts.showFileProblem(app_.profileFile.string(),
                                 "The settings have not been saved: " + describe(*error) + ".");
  }
  // On refusal the window stays open and exited_ stays false, so the next attempt runs the whole
  // sequence again, including the saving of the settings.
  if (!runFileCommand(FileCommand::exit, false)) {
    event->ignore();
    return;
  }
  exited_ = true;
  // Help is closed last, once nothing can call the exit off.
  app_.help.close();
}

}  // namespace kinvela
