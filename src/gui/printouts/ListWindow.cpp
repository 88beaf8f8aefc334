/*
 * Shows a printout as scaled sheets and runs the menu commands on it. Preview, print and file
 * output share one PrintJob, which printing switches to the printer's geometry; layOut then brings
 * it back to the preview's. layOut is the centre: it takes up font, printer and width, measures
 * the sheets, sizes the canvas and refreshes the status bar. It runs at construction, on each
 * resize of the view and after the commands that can change what it depends on.
 */
#include "gui/printouts/ListWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/database/Database.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/ReportRun.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/printouts/PreviewCanvas.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/FontChooser.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "gui/shell/StatusBar.h"
#include "gui/shell/WindowPlacement.h"

namespace kinvela {

namespace {

constexpr QRect kStartGeometry{70, 60, 640, 480};
constexpr int kPersonsText = 69;  // " persons"
constexpr int kPagesText = 251;   // " page(s)"

struct MenuItem {
  int id;
  const char* text;
};
constexpr MenuItem kMenu[] = {
    {ListWindow::kExit, "&Exit"},
    {ListWindow::kPrint, "&Print"},
    {ListWindow::kWriteToFile, "&Write to file"},
    {ListWindow::kPrintSetup, "Print-&setup"},
    {ListWindow::kFontSetup, "&Font-setup"},
};

// A start name with '*' in it is a file pattern such as "*.txt", not a name, so the dialog then
// opens without a suggestion.
QString askWithQtDialog(QWidget* owner, const QString& start) {
  const QString startName = start.contains(QLatin1Char('*')) ? QString() : start;
  return QFileDialog::getSaveFileName(owner, QStringLiteral("Write to file"), startName,
                                      QStringLiteral("Text files (*.txt);;All files (*)"));
}

// A printer whose page size is unknown cannot be laid out on.
bool hasPageSize(const DeviceCaps& caps) {
  return caps.widthMm > 0 && caps.heightMm > 0 && caps.widthPixels > 0 && caps.heightPixels > 0;
}

}  // namespace

// Sets up the job, then the widgets, then the menu, and lays out last, because layOut needs the
// canvas, the status bar and the window's final size.
ListWindow::ListWindow(QWidget* owner, Printouts& printouts)
    : QMainWindow(owner, Qt::Window),
      printouts_(printouts),
      context_(std::make_unique<ReportContext>(ReportContext{
          printouts.database, printouts.profile, printouts.today, std::filesystem::current_path()})),
      askFileName_(askWithQtDialog) {
  setObjectName(QStringLiteral("winlistwindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setHelpContext(*this, kHelpTopic);
  PrintJob& job = printouts_.job;
  job.writeToFile = false;
  job.printoutFont = printouts_.profile.printoutFont;

  auto* client = new QWidget(this);
  setCentralWidget(client);
  scrollArea_ = new QScrollArea(client);
  // Sheets are scaled to the view's width, so there is nothing to scroll sideways. The vertical
  // bar stays on because a bar that came and went with the sheets' height would change the width
  // and with it the scale.
  scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->verticalScrollBar()->setSingleStep(kScrollUnit);
  scrollArea_->setBackgroundRole(QPalette::Button);
  canvas_ = new PreviewCanvas(job, *context_, printouts_.printer);
  scrollArea_->setWidget(canvas_);
  // The viewport is watched rather than the window because its width, without the scroll bar, is
  // what the sheets are scaled to.
  scrollArea_->viewport()->installEventFilter(this);
  status_ = new StatusBar(client);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(scrollArea_);
  // The status bar is not part of the layout; only a strip of its height is kept free below the
  // sheets.
  layout->addSpacing(status_->barHeight());

  buildMenu();
  // Settled once for the window's life, from the job's kind at opening.
  menuAction(kWriteToFile)->setEnabled(canWriteToFile(job.kind));
  setWindowTitle(toQString(printoutTitle(job)));

  setGeometry(kStartGeometry);
  placeFromProfile(*this, printouts_.profile, kPrintoutWindowRect);
  // The arrow and page keys scroll the sheets.
  scrollArea_->setFocus();
  layOut();
}

ListWindow::~ListWindow() = default;

QWidget& ListWindow::canvas() const { return *canvas_; }

void ListWindow::buildMenu() {
  for (const MenuItem& item : kMenu) {
    QAction* action = menuBar()->addAction(QString::fromLatin1(item.text));
    action->setObjectName(QStringLiteral("id%1").arg(item.id));
    // The id is captured by value, since item is gone by the time the action is triggered.
    connect(action, &QAction::triggered, this, [this, id = item.id] { runCommand(id); });
    actions_[item.id] = action;
  }
  // Help sits at the right end of the bar.
  auto* right = new QMenuBar(menuBar());
  QAction* help = right->addAction(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("id%1").arg(kHelp));
  connect(help, &QAction::triggered, this, [this] { runCommand(kHelp); });
  menuBar()->setCornerWidget(right, Qt::TopRightCorner);
  actions_[kHelp] = help;
}

// nullptr for an id that has no menu entry.
QAction* ListWindow::menuAction(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

// The enabled state is checked here too, so a direct call cannot run a command that is grey in the
// menu.
void ListWindow::runCommand(int id) {
  const QAction* action = menuAction(id);
  if (action == nullptr || !action->isEnabled()) return;
  switch (id) {
    case kExit: close(); break;
    case kPrint: print(); break;
    case kWriteToFile: writeToFile(); break;
    case kPrintSetup: printSetup(); break;
    case kFontSetup: fontSetup(); break;
    case kHelp: printouts_.help.showTopic(kHelpTopic, this); break;
    default: break;
  }
}

// Brings the job, the preview and the status bar in line with the current font, printer and width.
// Without a page size it returns at once, and the last layout stays as it was. It must run again
// after anything that changes the job's geometry, as print does.
void ListWindow::layOut() {
  PrintJob& job = printouts_.job;
  const DeviceCaps printer = printouts_.printer.printerSurface().deviceCaps();
  if (!hasPageSize(printer)) return;
  job.printoutFont = printouts_.profile.printoutFont;
  setPrinterMeasures(job, printer);
  const int clientWidth = scrollArea_->viewport()->width();
  setPreviewScale(job, clientWidth);
  // A run that lays out as the paint will but draws nothing gives the sheets' extent.
  PainterSurface nowhere(canvas_);
  PainterSurface measuring(&printouts_.printer.qprinter());
  preview_ = drawPreview(job, *context_, nowhere, measuring);
  // The height reaches a margin below the last sheet, which gives the scroll bar its range.
  canvas_->resize(clientWidth, preview_.bottom + kPreviewMargin);
  canvas_->update();
  showStatus();
}

void ListWindow::showStatus() {
  const PrintJob& job = printouts_.job;
  const LogFont& font = printouts_.profile.printoutFont;
  status_->clear();
  // For these two kinds the number of persons is left out.
  if (job.kind != ReportKind::lifeLines && job.kind != ReportKind::barChart) {
    status_->addCell(std::to_string(job.set.count()) + text(kPersonsText));
  }
  status_->addCell(std::to_string(preview_.pageCount) + text(kPagesText));
  status_->addCell("Font : " + font.faceName);
  // Undoes the font chooser's scaling and turns the sign: height -52 at scale 3.2 is -16.25,
  // divided by 1.35 about -12.04, shown as "12 point".
  const double points = font.height / printouts_.printer.printerScale() / 1.35;
  status_->addCell(std::to_string(-static_cast<int>(std::lround(points))) + " point");
}

bool ListWindow::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed and still passed on, so the scroll area handles its own resize.
  if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize) layOut();
  return QMainWindow::eventFilter(watched, event);
}

// Nothing changes when the dialog is cancelled. Once it is confirmed, the closing layOut runs
// whatever the outcome, since the printer may be another one and the job may hold the print
// geometry.
void ListWindow::print() {
  ReportPrinter& printer = printouts_.printer;
  if (!printouts_.dialogs.printDialog(this, printer.qprinter())) return;
  // The dialog may have changed the printer, so the scale is renewed before anything is measured.
  printer.refresh();
  const DeviceCaps caps = printer.printerSurface().deviceCaps();
  if (hasPageSize(caps)) {
    PrintJob& job = printouts_.job;
    job.printoutFont = printouts_.profile.printoutFont;
    setPrinterMeasures(job, caps);
    setPrintGeometry(job);
    if (auto printout = makeReportPrintout(job, *context_)) {
      // The progress dialog lets paints through; a preview run now would change the job
      // under the print.
      canvas_->setPaused(true);
      const auto result = printer.print(this, *printout, printouts_.dialogs, false);
      canvas_->setPaused(false);
      // Only a failure is reported here; any other result ends without a message.
      if (result == ReportPrinter::Result::failed) {
        printouts_.dialogs.messageBox(this, QStringLiteral("The printout could not be printed."),
                                      QStringLiteral("Print"));
      }
    }
  }
  layOut();
}

void ListWindow::writeToFile() {
  const QString name = askFileName_(this, printouts_.outputFileName);
  if (name.isEmpty()) return;
  // The name is kept before writing, so it is offered again next time even when the writing fails.
  printouts_.outputFileName = name;
  PainterSurface measuring(&printouts_.printer.qprinter());
  const auto error = writeReportFile(std::filesystem::path(name.toStdString()), printouts_.job,
                                     *context_, measuring);
  // Reset on success and on failure alike, before layOut uses the same job for the preview.
  printouts_.job.writeToFile = false;
  if (error) {
    printouts_.dialogs.messageBox(
        this, QStringLiteral("%1 could not be written; nothing was written.").arg(name),
        QStringLiteral("Write to file"));
  } else {
    printouts_.dialogs.showMessage(kWriteEndedMessage, false, this);
  }
  activateWindow();
  layOut();
}

void ListWindow::printSetup() {
  // A cancelled set-up leaves the layout alone, whereas fontSetup lays out again in either case.
  if (printouts_.printer.setup(this, printouts_.dialogs)) layOut();
}

void ListWindow::fontSetup() {
  chooseFont(this, printouts_.profile.printoutFont, printouts_.printer, printouts_.dialogs);
  layOut();
}

void ListWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

// Keeps the window's place in the profile for the next opening. The job outlives the window, so
// its set is emptied here unless it holds the text search's hits.
void ListWindow::closeEvent(QCloseEvent* event) {
  storeWindowPlacement(printouts_.profile, kPrintoutWindowRect, *this);
  // The text search keeps its hits; every other set belongs to the window.
  if (printouts_.job.kind != ReportKind::textSearch) printouts_.job.set = PrintSet{};
  event->accept();
}

}  // namespace kinvela
