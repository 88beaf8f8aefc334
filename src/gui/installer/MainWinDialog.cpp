#include "gui/installer/MainWinDialog.h"

#include <QFile>
#include <QKeyEvent>
#include <QSize>
#include <algorithm>

#include "core/installer/InstallPlan.h"
#include "core/installer/Installer.h"
#include "core/installer/ProgramGroup.h"
#include "gui/look/DialogLook.h"
#include "gui/look/Edit3D.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

namespace {

constexpr int kDestinationCapacity = 69;
constexpr int kLabelId = -1;  // a grey label
const QSize kDialogSize(220, 96);

// Paths and file names are file-system bytes in the core.
std::string fileSystemText(const QString& text) { return QFile::encodeName(text).toStdString(); }
QString shownText(const std::string& text) {
  return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

MainWinDialog::MainWinDialog(const QString& sourceFolder, const QString& homeFolder,
                             ProgramGroup& group, SystemDialogs& dialogs, QWidget* parent)
    : DialogWindow3D(parent, QStringLiteral("MAINWIN"), QStringLiteral("Installation of Kinvela"),
                     kDialogSize),
      sourceFolder_(sourceFolder),
      homeFolder_(homeFolder),
      group_(group),
      dialogs_(dialogs) {
  addStatic(kFrameEtched, QString(), QRect(6, 6, 208, 38), kStaticFrame);
  addStatic(kLabelId,
            QStringLiteral("Type new disk and subdirectory where you want Kinvela placed. "
                           "Any old version in that place will be erased."),
            QRect(12, 11, 196, 28));
  // The default is the home folder's counterpart of "C:\KINVEL", shown expanded; a long
  // home folder must not cut it.
  const QString destination = homeFolder + QStringLiteral("/kinvel");
  destinationEdit_ = addEdit(kDestinationEdit, QRect(12, 52, 196, 12),
                             std::max<int>(kDestinationCapacity, destination.size()));
  destinationEdit_->setText(destination);
  addButton(kContinueButton, QStringLiteral("&Continue"), QRect(48, 74, 50, 14), true);
  addButton(kExitButton, QStringLiteral("&Exit"), QRect(122, 74, 50, 14));
  // A window is no dialog: Enter in the edit stands for the default button itself.
  connect(destinationEdit_, &QLineEdit::returnPressed, this, [this] { command(kContinueButton); });
  destinationEdit_->setFocus();
}

void MainWinDialog::command(int id, int) {
  if (id == kContinueButton) install();
  if (id == kExitButton) close();
}

void MainWinDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    command(kExitButton);
    return;
  }
  DialogWindow3D::keyPressEvent(event);
}

void MainWinDialog::install() {
  const std::string destination =
      destinationFolder(fileSystemText(destinationEdit_->text()), fileSystemText(homeFolder_));
  const InstallReport report = installFiles(fileSystemText(sourceFolder_), destination);
  // Without the folder there is nothing for a menu entry to start.
  if (report.folder == FolderProblem::none) {
    for (const std::string& command : kinvelaGroupCommands(destination)) sendGroupCommand(command);
  }
  if (!report.ok()) {
    // Reported, not called installed: the user may try another folder or leave.
    tell(shownText(installProblemText(report, destination)), QStringLiteral("Installation"), true);
    return;
  }
  tell(QStringLiteral("Kinvela II is now installed"), QStringLiteral("Installation"), true);
  close();
}

void MainWinDialog::sendGroupCommand(const std::string& command) {
  switch (group_.execute(command)) {
    case GroupCommandResult::done:
      break;
    case GroupCommandResult::linkFailed:
      tell(QStringLiteral("Link failed"), QStringLiteral("Note"), false);
      break;
    case GroupCommandResult::rejected:
      tell(QStringLiteral("Command rejected"), QStringLiteral("Error"), false);
      break;
  }
}

void MainWinDialog::tell(const QString& text, const QString& caption, bool beep) {
  if (beep) dialogs_.beep();
  dialogs_.messageBox(this, text, caption);
}

}  // namespace kinvela
