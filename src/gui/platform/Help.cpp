/*
 * Turns requests for help into commands to a separate viewer process. The index and topic calls
 * meet in request(), which writes to a viewer that is already running, or else checks the help
 * file and starts the viewer with the file and context as its arguments.
 */
#include "gui/platform/Help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "gui/platform/HelpFile.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/SystemDialogs.h"

namespace kinvela {

namespace {
const QString kCaption = QStringLiteral("Help");

QString besideThisProgram(const char* name) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name));
}
}  // namespace

// The link must not be null, since it is used unchecked. key_ is the last member, so it is
// destroyed first and F1 cannot reach a Help whose viewer_ is gone.
Help::Help(SystemDialogs& dialogs, QString filePath, std::unique_ptr<HelpViewerLink> viewer,
           QString viewerProgram)
    : dialogs_(dialogs),
      filePath_(std::move(filePath)),
      viewer_(std::move(viewer)),
      viewerProgram_(std::move(viewerProgram)),
      key_(std::make_unique<HelpKey>(*this)) {}

// Inside the destructor the call resolves to Help::close(), even if a derived class overrides it.
Help::~Help() { close(); }

QString Help::besideProgram() { return besideThisProgram(HelpFile::kFileName); }
QString Help::viewerBesideProgram() { return besideThisProgram(kHelpViewerName); }

void Help::showIndex(QWidget* owner) { request(0, owner); }
void Help::showTopic(int context, QWidget* owner) { request(context, owner); }

void Help::close() { viewer_->stop(); }

void Help::request(int context, QWidget* owner) {
  // A running viewer gets just the context; the help file is not checked again.
  if (viewer_->isRunning()) {
    viewer_->send(helpRequest(context));
    return;
  }
  if (!fileIsReadable(owner)) return;
  if (!viewer_->start(viewerProgram_, {filePath_, QString::number(context)})) {
    dialogs_.messageBox(owner,
                        QStringLiteral("The help viewer %1 cannot be started. It belongs beside "
                                       "the program; installing the program again puts it there.")
                            .arg(QDir::toNativeSeparators(viewerProgram_)),
                        kCaption);
  }
}

bool Help::fileIsReadable(QWidget* owner) {
  // The file is parsed merely to test it and the result is dropped. A file that opens but holds no
  // topic counts as unreadable, so the viewer is not started with nothing to show.
  const auto file = HelpFile::load(filePath_);
  if (file && !file->topics().empty()) return true;
  dialogs_.messageBox(
      owner,
      QStringLiteral("The help file %1 cannot be read. It belongs in the folder %2, "
                     "beside the program; installing the program again puts it there.")
          .arg(QString::fromLatin1(HelpFile::kFileName),
               QDir::toNativeSeparators(QFileInfo(filePath_).absolutePath())),
      kCaption);
  return false;
}

}  // namespace kinvela
