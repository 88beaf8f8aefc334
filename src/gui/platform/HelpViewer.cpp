/*
 * Holds both ends of the line protocol between program and viewer, and the child process that
 * carries it. helpRequest() writes the lines that requestedContext() reads, so the two must change
 * together.
 */
#include "gui/platform/HelpViewer.h"

namespace kinvela {

namespace {
constexpr int kStartMilliseconds = 5000;
constexpr int kStopMilliseconds = 3000;
}  // namespace

QByteArray helpRequest(int context) {
  if (context == 0) return QByteArrayLiteral("index\n");
  return QByteArrayLiteral("topic ") + QByteArray::number(context) + '\n';
}

std::optional<int> requestedContext(QByteArrayView line) {
  const QByteArray text = line.toByteArray().trimmed();
  if (text == "index") return 0;
  if (!text.startsWith("topic ")) return std::nullopt;
  bool ok = false;
  // "topic 21" leaves "21" and gives 21; "topic x" and "topic -3" are refused, while "topic 0"
  // means the index.
  const int context = text.mid(6).trimmed().toInt(&ok);
  if (!ok || context < 0) return std::nullopt;
  return context;
}

ProcessViewerLink::ProcessViewerLink() {
  // The viewer's messages go where the program's own go; only its input is ours.
  process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

ProcessViewerLink::~ProcessViewerLink() { stop(); }

// A process that is still starting counts as running.
bool ProcessViewerLink::isRunning() const { return process_.state() != QProcess::NotRunning; }

bool ProcessViewerLink::start(const QString& program, const QStringList& arguments) {
  process_.start(program, arguments);
  // Blocks the caller until the process has started or failed, for at most five seconds.
  return process_.waitForStarted(kStartMilliseconds);
}

void ProcessViewerLink::send(const QByteArray& request) { process_.write(request); }

void ProcessViewerLink::stop() {
  if (!isRunning()) return;
  // The end of its input tells the viewer to quit. If it has not done so in three seconds it is
  // killed, and the second wait collects the killed process before the QProcess can be destroyed.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(kStopMilliseconds)) process_.kill();
  process_.waitForFinished(kStopMilliseconds);
}

}  // namespace kinvela
