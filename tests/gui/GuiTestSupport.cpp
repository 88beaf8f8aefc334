/*
 * Drives modal dialogs from a test that their exec() blocks: a chain of single-shot timers goes on
 * firing in the dialog's own event loop until the wanted window is active, and then runs the
 * action in it.
 */
#include "GuiTestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPixmap>

namespace kinvela::test {

void saveScreenshot(QWidget& widget, const QString& name) {
  const QDir dir(QStringLiteral(KINVELA_SCREENSHOT_DIR));
  dir.mkpath(QStringLiteral("."));
  widget.grab().save(dir.filePath(name + QStringLiteral(".png")));
}

namespace {

constexpr int kAttempts = 500;  // every 10 ms

// Looks for the dialog named name (any, when name is empty) until it is there.
void poll(QString name, std::function<void(QWidget&)> action, int attemptsLeft) {
  // A try arms the next one only after finding nothing, so the action runs at most once; 500
  // retries of 10 ms make the five seconds.
  QTimer::singleShot(10,
                     [name = std::move(name), action = std::move(action), attemptsLeft]() mutable {
                       QWidget* dialog = QApplication::activeModalWidget();
                       if (dialog && (name.isEmpty() || dialog->objectName() == name)) {
                         action(*dialog);
                       } else if (attemptsLeft > 0) {
                         poll(std::move(name), std::move(action), attemptsLeft - 1);
                       } else {
                         if (name.isEmpty()) {
                           ADD_FAILURE() << "no modal dialog opened";
                         } else {
                           ADD_FAILURE() << "dialog " << name.toStdString() << " did not open";
                         }
                         // Here a dialog can only be one with another name; left open, its exec()
                         // would go on blocking the test.
                         if (dialog) dialog->close();
                       }
                     });
}

}  // namespace

void whenModalOpens(std::function<void(QWidget& dialog)> action) {
  poll(QString(), std::move(action), kAttempts);
}

void whenDialogOpens(const QString& resourceName, std::function<void(QWidget& dialog)> action) {
  poll(resourceName, std::move(action), kAttempts);
}

}  // namespace kinvela::test
