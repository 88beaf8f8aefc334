#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <map>
#include <string>

#include "core/database/Database.h"
#include "core/database/FileCommands.h"
#include "core/shell/Profile.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/FieldContext.h"

class QAction;

namespace kinvela {

struct AppContext;
class GeneralSetupWindow;

// The program's main window (window class "kinvwindow"): the menu MAINMENU, the eight
// picture buttons 101-108 along the top, the logo on a grey background, and the
// dispatch of every menu command. It owns the open database and the profile.
//
// Making it sets the program up: the profile is loaded, the window takes the placement
// the profile keeps, the database starts empty (or opens the automatic-open file) and
// the caption shows the file name. Closing it stores the placement, saves the profile
// and, when the data is sound, offers to save the database; a save question closed
// without an answer keeps the window open.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kLogoWidth = 405;
  static constexpr int kLogoCentringHeight = 155;  // the logo is 185 high; 155 centres it below the buttons

  explicit MainWindow(AppContext& app);
  ~MainWindow() override;

  Database& database() { return database_; }
  Profile& profile() { return profile_; }
  // The general setup window while it is open, else nullptr.
  GeneralSetupWindow* generalSetupWindow() const;
  Printouts& printouts() { return printouts_; }

  // Runs menu command id, or the command of toolbar button id; a disabled command does
  // nothing.
  void runCommand(int id);
  bool isCommandEnabled(int id) const;
  // The menu item of command id (objectName "id<N>"), or nullptr.
  QAction* menuAction(int id) const;
  // The grey area below the menu bar that holds the buttons and shows the logo.
  QWidget* client() const { return centralWidget(); }

  // Where the logo's top left lies in a client area of that size.
  static QPoint logoPosition(QSize client);
  // The caption for a file name: all of it in upper case, as the file system spells it.
  static QString captionOf(const std::string& fileName);

 signals:
  // The open database is no longer the one that windows beside this one show: after New,
  // Open and Import, and as the program ends. Windows that hold its persons close.
  void databaseReplaced();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Handler = void (MainWindow::*)();
  struct Command {
    int id;
    Handler handler;  // nullptr: not available yet, the command is shown disabled
  };
  static const Command kCommands[];

  void buildMenu();
  void buildToolbar();
  void showCaption();
  // A file command behind its integrity check; with a new caption when retitle. false
  // when the command was stopped.
  bool runFileCommand(FileCommand command, bool retitle);
  void closeDatabaseWindows();

  void onNew();
  void onOpen();
  void onSave();
  void onSaveAs();
  void onImport();
  void onExport();
  void onExit();
  void onPersons();
  void onTextSearch();
  void onDataValidation();
  void onGeneralSetup();
  void onFamilies();
  void onTrees();
  void onDateConversion();
  void onStatistics();
  void onDatabaseInformation();
  void onPrintouts();
  void onHelpIndex();
  void onIntroduction();
  void onAbout();

  AppContext& app_;
  Database database_;
  Profile profile_;
  FieldContext fields_;  // what entry fields of the windows opened from here work with
  QPointer<GeneralSetupWindow> setupWindow_;
  Printouts printouts_;  // the printout description and window of the run
  QString gedcomPath_;  // shared by the import and export dialogs
  std::map<int, QAction*> actions_;
  bool exited_ = false;
};

}  // namespace kinvela
