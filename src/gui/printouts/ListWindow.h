#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>

#include "core/printouts/ReportPreview.h"

class QAction;
class QScrollArea;

namespace kinvela {

class PreviewCanvas;
class Printouts;
struct ReportContext;
class StatusBar;

// The printout window (window class "winlistwindow", menu LISTWINDOWMENU): the printout
// described by the program's PrintJob as white sheets one below the other, each page
// scaled to the window's width, at most 15 of them; the status bar tells the persons, the
// pages (estimated beyond the sheets shown), the font and its size. From its menu the
// printout is printed, written to a text file, or given another printer or font.
class ListWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kPrint = 100;
  static constexpr int kPrintSetup = 101;
  static constexpr int kFontSetup = 102;
  static constexpr int kExit = 103;
  static constexpr int kWriteToFile = 104;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 18;
  static constexpr int kWriteEndedMessage = 15;  // "Write to file has ended"
  static constexpr int kScrollUnit = 20;

  // Asks for the name of the text file, starting from start; empty when cancelled.
  using FileNameQuestion = std::function<QString(QWidget* owner, const QString& start)>;

  // A pop-up owned by owner, deleted when closed.
  ListWindow(QWidget* owner, Printouts& printouts);
  ~ListWindow() override;

  void runCommand(int id);
  QAction* menuAction(int id) const;
  StatusBar& statusStrip() const { return *status_; }
  QWidget& canvas() const;
  // The last layout of the preview: sheets drawn, their size, the page count shown.
  const PreviewResult& preview() const { return preview_; }

  // Qt's save dialog unless a test answers instead.
  void setFileNameQuestion(FileNameQuestion question) { askFileName_ = std::move(question); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Escape closes the window, as "&Exit" does.
  void keyPressEvent(QKeyEvent* event) override;
  // A new width of the view rescales every sheet.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  // The scale for the window's width, the sheets' extent and the status bar.
  void layOut();
  void showStatus();
  void print();
  void writeToFile();
  void printSetup();
  void fontSetup();

  Printouts& printouts_;
  std::unique_ptr<ReportContext> context_;
  QScrollArea* scrollArea_;
  PreviewCanvas* canvas_;
  StatusBar* status_;
  PreviewResult preview_;
  std::map<int, QAction*> actions_;
  FileNameQuestion askFileName_;
};

}  // namespace kinvela
