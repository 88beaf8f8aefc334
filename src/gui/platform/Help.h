#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "gui/platform/HelpFile.h"

class QTextBrowser;
class QUrl;

namespace kinvela {

class SystemDialogs;

// The program's own help viewer: one window showing the index or one topic of the help
// file at a time; links lead from topic to topic.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(const HelpFile& file);

  void showIndex(const QString& note = {});
  void showTopic(int context);
  // The context number shown, 0 for the index.
  int shownContext() const { return shownContext_; }
  QString shownHtml() const;

 private:
  void followLink(const QUrl& url);

  const HelpFile& file_;
  QTextBrowser* browser_;
  int shownContext_ = 0;
};

// The help system: finds "KINVELEN.HLP" beside the program and shows its index, its
// introduction (topic 1) or a topic by context number. A missing or unreadable file is
// reported in a message box, and then nothing else is shown.
class Help {
 public:
  static constexpr int kIntroduction = 1;

  explicit Help(SystemDialogs& dialogs, QString filePath = besideProgram());
  virtual ~Help();

  // <the program's folder>/KINVELEN.HLP
  static QString besideProgram();

  virtual void showIndex(QWidget* owner);
  virtual void showTopic(int context, QWidget* owner);
  void showIntroduction(QWidget* owner) { showTopic(kIntroduction, owner); }
  // The program no longer needs help: the window closes.
  void close();

  // The window once something has been shown, else nullptr.
  HelpWindow* window() const { return window_.get(); }
  const QString& filePath() const { return filePath_; }

 private:
  HelpWindow* openWindow(QWidget* owner);

  SystemDialogs& dialogs_;
  QString filePath_;
  std::optional<HelpFile> file_;
  std::unique_ptr<HelpWindow> window_;
};

}  // namespace kinvela
