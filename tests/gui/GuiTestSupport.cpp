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

void tryAction(std::function<void(QWidget&)> action, int attemptsLeft) {
  QTimer::singleShot(10, [action = std::move(action), attemptsLeft]() mutable {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      action(*dialog);
    } else if (attemptsLeft > 0) {
      tryAction(std::move(action), attemptsLeft - 1);
    } else {
      ADD_FAILURE() << "no modal dialog opened";
    }
  });
}

}  // namespace

void whenModalOpens(std::function<void(QWidget& dialog)> action) {
  tryAction(std::move(action), 500);
}

}  // namespace kinvela::test
