#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "gui/platform/Help.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela::test {

// System dialogs that show nothing: they record what would be shown and answer as told.
class ScriptedDialogs : public SystemDialogs {
 public:
  struct Message {
    QWidget* owner;
    QString text;
    QString caption;
  };

  using SystemDialogs::SystemDialogs;

  void beep() override { ++beeps; }
  void messageBox(QWidget* owner, const QString& text, const QString& caption) override {
    messages.push_back({owner, text, caption});
  }
  std::optional<QFont> chooseFont(QWidget*, const QFont& start) override {
    fontStart = start;
    return fontAnswer;
  }
  bool printDialog(QWidget*, QPrinter&) override { return printAnswer; }
  bool printerSetupDialog(QWidget*, QPrinter&) override { return printAnswer; }

  int beeps = 0;
  std::vector<Message> messages;
  std::optional<QFont> fontStart;
  std::optional<QFont> fontAnswer;  // nullopt: the user cancels
  bool printAnswer = false;
};

// Help that remembers the topics asked for (0: the index) instead of opening them.
class RecordingHelp : public Help {
 public:
  using Help::Help;
  void showIndex(QWidget* owner) override { showTopic(0, owner); }
  void showTopic(int context, QWidget* owner) override {
    topics.push_back(context);
    owners.push_back(owner);
  }
  void close() override { closed = true; }
  std::vector<int> topics;
  std::vector<QWidget*> owners;
  bool closed = false;
};

// Saves what widget shows as <build folder>/screenshots/<name>.png for people to look at.
void saveScreenshot(QWidget& widget, const QString& name);

// Runs action on the next modal dialog once it is the active modal window (a modal exec()
// blocks the test); a test failure when none opens within five seconds.
void whenModalOpens(std::function<void(QWidget& dialog)> action);
// The same for the modal dialog named resourceName; another modal dialog in its place is
// closed after the failure, so the test does not hang in it.
void whenDialogOpens(const QString& resourceName, std::function<void(QWidget& dialog)> action);

}  // namespace kinvela::test
