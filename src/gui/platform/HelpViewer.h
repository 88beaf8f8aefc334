#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace kinvela {

// The help viewer is a program of its own, "kinvhelp", beside the program it helps: its
// window belongs to another process, so the modal dialogs of the program never block it.
//   kinvhelp FILE [CONTEXT]   shows topic CONTEXT of FILE (none or 0: the index)
// While it runs it reads one request a line from its standard input ("topic 21",
// "index") and brings its window forward at that topic; the end of its input ends it.
inline constexpr const char* kHelpViewerName = "kinvhelp";

// The request line for a context (0: the index), with its line end.
QByteArray helpRequest(int context);
// The context a request line asks for, 0 for the index; nullopt for anything else.
std::optional<int> requestedContext(QByteArrayView line);

// How the help system reaches its viewer; tests put a recording one in its place.
class HelpViewerLink {
 public:
  virtual ~HelpViewerLink() = default;
  virtual bool isRunning() const = 0;
  // False when the program cannot be started.
  virtual bool start(const QString& program, const QStringList& arguments) = 0;
  virtual void send(const QByteArray& request) = 0;
  // Ends the viewer by closing its input.
  virtual void stop() = 0;
};

// The viewer as a child process whose standard input is the request pipe.
class ProcessViewerLink : public HelpViewerLink {
 public:
  ProcessViewerLink();
  ~ProcessViewerLink() override;

  bool isRunning() const override;
  bool start(const QString& program, const QStringList& arguments) override;
  void send(const QByteArray& request) override;
  void stop() override;
  // How the viewer ended once it has: its exit code.
  int exitCode() const { return process_.exitCode(); }

 private:
  QProcess process_;
};

}  // namespace kinvela
