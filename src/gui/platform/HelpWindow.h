#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QWidget>
#include <vector>

#include "gui/platform/HelpFile.h"

class QPushButton;
class QTextBrowser;
class QUrl;

namespace kinvela {

// The help viewer's window: the index or one topic of the help file at a time, in a
// scrolling page whose links lead from topic to topic. Back (Alt+Left, Backspace) returns
// to the pages shown before, in turn; F1 shows the page on the keys. Escape closes it.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(const HelpFile& file);

  void showIndex(const QString& note = {});
  void showTopic(int context);
  // A request of the program: the topic (0: the index), shown in front.
  void bringForward(int context);
  // The context number shown, 0 for the index.
  int shownContext() const { return shownContext_; }
  QString shownHtml() const;
  QTextBrowser* page() const { return browser_; }
  // Back to the page shown before the last move; nothing when there is none.
  void goBack();

 private:
  void followLink(const QUrl& url);
  // Shows the context (0: the index) and remembers the page it leaves for Back.
  void moveTo(int context);
  void display(int context);

  const HelpFile& file_;
  QTextBrowser* browser_;
  QPushButton* back_;
  int shownContext_ = 0;
  std::vector<int> history_;
};

// Reads the program's requests from a file descriptor (the viewer's standard input) and
// hands each to the window; at the end of the input it emits finished.
class HelpRequestReader : public QObject {
  Q_OBJECT

 public:
  HelpRequestReader(int descriptor, HelpWindow& window);

 signals:
  void finished();

 private:
  void readAvailable();

  int descriptor_;
  HelpWindow& window_;
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace kinvela
