#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace kinvela {

// The platform's modal boxes and choosers: the message box, the beep, the font chooser and
// the print and printer set-up dialogs. The program makes one and hands it to the windows;
// tests derive from it to record what would be shown and to answer for the user.
class SystemDialogs {
 public:
  explicit SystemDialogs(QWidget* mainWindow = nullptr);
  virtual ~SystemDialogs();
  SystemDialogs(const SystemDialogs&) = delete;
  SystemDialogs& operator=(const SystemDialogs&) = delete;

  // The owner of message boxes that name no window.
  void setMainWindow(QWidget* mainWindow) { mainWindow_ = mainWindow; }
  QWidget* mainWindow() const { return mainWindow_; }

  // Message n: when beep, a beep first; a box over owner (the main window when nullptr)
  // with string-table text n + 15, caption text 48 "Message", an information icon and OK.
  void showMessage(int n, bool beep, QWidget* owner = nullptr);

  virtual void beep();
  // A modal box with an information icon and an OK button.
  virtual void messageBox(QWidget* owner, const QString& text, const QString& caption);
  // Qt's font dialog starting at start; nullopt when cancelled.
  virtual std::optional<QFont> chooseFont(QWidget* owner, const QFont& start);
  // Qt's print dialog and page set-up dialog on printer; true when confirmed.
  virtual bool printDialog(QWidget* owner, QPrinter& printer);
  virtual bool printerSetupDialog(QWidget* owner, QPrinter& printer);

 private:
  QWidget* mainWindow_;
};

}  // namespace kinvela
