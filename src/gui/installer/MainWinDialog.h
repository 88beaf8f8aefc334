#pragma once

#include <QString>
#include <string>

#include "gui/look/Dialog3D.h"

namespace kinvela {

class Edit3D;
class ProgramGroup;
class SystemDialogs;

// The installer's one window, the dialog window MAINWIN: edit 103 holds the destination
// folder, Continue (101) installs every file of the source folder into it and puts the
// program into the desktop's menu, Exit (102) closes without copying anything.
class MainWinDialog : public DialogWindow3D {
 public:
  static constexpr int kContinueButton = 101;
  static constexpr int kExitButton = 102;
  static constexpr int kDestinationEdit = 103;

  // sourceFolder: the folder the installer was started from; homeFolder: where the
  // default destination "~/kinvel" lies and what a typed "~" stands for.
  MainWinDialog(const QString& sourceFolder, const QString& homeFolder, ProgramGroup& group,
                SystemDialogs& dialogs, QWidget* parent = nullptr);

  void command(int id, int detail = 0) override;

 protected:
  // Escape leaves as Exit does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void install();
  void sendGroupCommand(const std::string& command);
  void tell(const QString& text, const QString& caption, bool beep);

  QString sourceFolder_;
  QString homeFolder_;
  ProgramGroup& group_;
  SystemDialogs& dialogs_;
  Edit3D* destinationEdit_;
};

}  // namespace kinvela
