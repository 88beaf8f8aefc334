/*
 * Runs each box or chooser modally and returns only once the user has answered. Numbered messages
 * are turned into texts here and then go through the virtual beep and messageBox, so a derived
 * class that overrides those two catches them as well.
 */
#include "gui/platform/SystemDialogs.h"

#include <QApplication>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "gui/platform/QtText.h"

namespace kinvela {

namespace {
constexpr int kMessageOffset = 15;
constexpr int kMessageCaption = 48;
}  // namespace

SystemDialogs::SystemDialogs(QWidget* mainWindow) : mainWindow_(mainWindow) {}

SystemDialogs::~SystemDialogs() = default;

void SystemDialogs::showMessage(int n, bool beep, QWidget* owner) {
  // Message 15 shows string-table text 15 + 15 = 30, under caption text 48.
  if (beep) this->beep();
  messageBox(owner ? owner : mainWindow_, uiText(n + kMessageOffset), uiText(kMessageCaption));
}

void SystemDialogs::beep() { QApplication::beep(); }

void SystemDialogs::messageBox(QWidget* owner, const QString& text, const QString& caption) {
  QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, owner);
  box.exec();
}

std::optional<QFont> SystemDialogs::chooseFont(QWidget* owner, const QFont& start) {
  bool ok = false;
  const QFont chosen =
      QFontDialog::getFont(&ok, start, owner, QString(), QFontDialog::DontUseNativeDialog);
  // On cancel getFont hands back the starting font, so only ok tells a cancel from choosing the
  // same font again.
  if (!ok) return std::nullopt;
  return chosen;
}

bool SystemDialogs::printDialog(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

bool SystemDialogs::printerSetupDialog(QWidget* owner, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace kinvela
