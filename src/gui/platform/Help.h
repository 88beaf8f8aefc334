#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "gui/platform/HelpFile.h"
#include "gui/platform/HelpViewer.h"

namespace kinvela {

class HelpKey;
class SystemDialogs;

// The help system: the help file "KINVELEN.HLP" and the viewer program, both beside the
// program. It asks the viewer for the index, the introduction (topic 1) or a topic by
// context number: the first request starts the viewer, later ones bring its window
// forward at the new topic. A missing or unreadable help file, or a viewer that does not
// start, is reported in a message box. While it lives, F1 opens help (HelpKey).
class Help {
 public:
  static constexpr int kIntroduction = HelpFile::kIntroduction;

  explicit Help(SystemDialogs& dialogs, QString filePath = besideProgram(),
                std::unique_ptr<HelpViewerLink> viewer = std::make_unique<ProcessViewerLink>(),
                QString viewerProgram = viewerBesideProgram());
  virtual ~Help();
  Help(const Help&) = delete;
  Help& operator=(const Help&) = delete;

  // <the program's folder>/KINVELEN.HLP and <the program's folder>/kinvhelp
  static QString besideProgram();
  static QString viewerBesideProgram();

  virtual void showIndex(QWidget* owner);
  virtual void showTopic(int context, QWidget* owner);
  void showIntroduction(QWidget* owner) { showTopic(kIntroduction, owner); }
  // The program no longer needs help: the viewer ends.
  virtual void close();

  const QString& filePath() const { return filePath_; }

 private:
  // context 0: the index.
  void request(int context, QWidget* owner);
  bool fileIsReadable(QWidget* owner);

  SystemDialogs& dialogs_;
  QString filePath_;
  std::unique_ptr<HelpViewerLink> viewer_;
  QString viewerProgram_;
  std::unique_ptr<HelpKey> key_;
};

}  // namespace kinvela
