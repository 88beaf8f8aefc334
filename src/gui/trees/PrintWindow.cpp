/*
 * Lays a tree out on the printer's pages, shows those pages as a preview and prints them. The
 * constructor builds the tree into layout_; from then on layoutPages() fits it to the printer, the
 * font and the canvas, and repaintNow() draws the result into a picture for the canvas. Menu
 * commands and the page reports of a running print meet in runCommand(). repaintNow() also copies
 * the grid, preview and view it has just drawn, and hit tests and highlights work on these copies,
 * so they match the screen even when layout_ has moved on. Callers therefore run layoutPages()
 * before repaintNow().
 */
#include "gui/shell/WindowPlacement.h"
#include "gui/trees/PrintWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QShortcut>
#include <array>
#include <cmath>
#include <string>

#include "core/database/Database.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"
#include "core/trees/TreeBuilder.h"
#include "core/trees/TreeIndex.h"
#include "core/trees/TreeLayout.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/ProgramIcon.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/FontChooser.h"
#include "gui/shell/PrintAbortDialog.h"
#include "gui/shell/ReportPrinter.h"
#include "gui/shell/StatusBar.h"
#include "gui/trees/PageSelectDialog.h"
#include "gui/trees/PrintCanvas.h"
#include "gui/trees/TreeFindDialog.h"
#include "gui/trees/TreePrintout.h"

namespace kinvela {

namespace {

constexpr QRect kStartGeometry{70, 60, 640, 480};
constexpr int kPersonsCell = 69;  // " persons"
constexpr int kPagesCell = 251;   // " page(s)"
constexpr int kPageText = 155;    // "Page "
constexpr int kMessageCaption = 48;

// Window titles of the kinds 1-6; also the print job's name.
constexpr std::array<int, 6> kTitles = {64, 65, 66, 70, 77, 78};

struct MenuItem {
  int id;
  const char* text;
};
constexpr std::array<MenuItem, 7> kMenuItems = {{
    {PrintWindow::kExit, "&Exit"},
    {PrintWindow::kPrint, "&Print"},
    {PrintWindow::kPrintSetup, "Print &Setup"},
    {PrintWindow::kFontSetup, "&Font Setup"},
    {PrintWindow::kShowPage, "Sho&w page..."},
    {PrintWindow::kShowAllPages, "Show &all pages"},
    {PrintWindow::kFindPerson, "F&ind person"},
}};

// Kinds count from 1 and the table from 0, so kind 4 reads kTitles[3], text 70. A kind outside the
// table gives an empty title.
std::string titleOf(TreeKind kind) {
  const bool known = kind >= kAncestorTree && kind <= kAncestorSun;
  return known ? text(kTitles[static_cast<std::size_t>(kind - 1)]) : std::string();
}

// A printer the layout can measure on: one with a size and a resolution.
bool isUsable(const Surface& printer) {
  const DeviceCaps caps = printer.deviceCaps();
  return caps.widthPixels > 0 && caps.heightPixels > 0 && caps.widthMm > 0 && caps.heightMm > 0;
}

// What the printer set-up can change, to go back to when the new choice is unusable.
struct PrinterSettings {
  QPrinter::OutputFormat format;
  QString name;
  QString file;
  QPageLayout pageLayout;

  static PrinterSettings of(const QPrinter& printer) {
    return {printer.outputFormat(), printer.printerName(), printer.outputFileName(),
            printer.pageLayout()};
  }
  // The format goes first because the name is given back only for native output. The page layout
  // goes last, since choosing another printer can change it.
  void restore(QPrinter& printer) const {
    printer.setOutputFormat(format);
    if (format == QPrinter::NativeFormat) printer.setPrinterName(name);
    printer.setOutputFileName(file);
    printer.setPageLayout(pageLayout);
  }
};

}  // namespace

// An output that printOutputFor does not map becomes a poster. layout_ is built from *measuring_,
// so measuring_ must stay declared before it in the class: members are initialized in the order of
// declaration.
PrintWindow::PrintWindow(const TreeRequest& request, TreeOutput output, const TreeContext& context,
                         ReportPrinter& printer, IndexOpener indexOpener)
    : QMainWindow(nullptr),
      context_(context),
      pickContext_{context.database, context.profile, context.today, context.lastPickedRow},
      printer_(printer),
      indexOpener_(std::move(indexOpener)),
      output_(printOutputFor(output).value_or(PrintOutput::poster)),
      measuring_(std::make_unique<PainterSurface>(&printer.qprinter())),
      layout_(std::make_unique<TreeLayout>(context.database, *measuring_)) {
  // The window has no parent and deletes itself on closing, so it must be created with new, and a
  // pointer to it is dead after close().
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("winprintwindow"));
  setWindowTitle(toQString(titleOf(request.kind)));
  setWindowIcon(programIcon());
  setHelpContext(*this, kHelpContext);
  setGeometry(kStartGeometry);
  {
    const WaitCursor hourGlass;
    buildTree(request, request.generations, *layout_);
  }
  buildMenu();
  canvas_ = new PrintCanvas(this);
  setCentralWidget(canvas_);
  // The bar is a child of the canvas and covers part of it, which is why layoutPages() takes its
  // height off. Both must exist before the window is shown, as the first resize already uses them.
  statusBar_ = new StatusBar(canvas_);
  // The layout runs with every size change, the first showing included.
  connect(canvas_, &PrintCanvas::resized, this, [this] {
    layoutPages();
    repaintNow();
  });
  connect(canvas_, &PrintCanvas::doubleClicked, this, [this](QPoint at) { doubleClicked(at); });
  connect(canvas_, &PrintCanvas::rightPressed, this, [this] { showAllPages(); });
  // Escape closes the window like the tree and statistics windows.
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, [this] { close(); });
  placeFromProfile(*this, context_.profile, kTreePrintWindowRect);
  if (context_.profile.maximizeTrees) {
    showMaximized();
  } else {
    show();
  }
}

PrintWindow::~PrintWindow() = default;

// Fills actions_, then names and connects its entries in one loop. The blank item is never put
// into actions_, so it gets no handler.
void PrintWindow::buildMenu() {
  for (const MenuItem& item : kMenuItems) {
    actions_[item.id] = menuBar()->addAction(QString::fromLatin1(item.text));
  }
  auto* helpBar = new QMenuBar(menuBar());
  menuBar()->setCornerWidget(helpBar, Qt::TopRightCorner);
  actions_[kHelp] = helpBar->addAction(QStringLiteral("&Help"));
  // The menu ends with a blank item that does nothing.
  menuBar()->addAction(QStringLiteral(" "))->setObjectName(QStringLiteral("id0"));
  for (const auto& [id, action] : actions_) {
    action->setObjectName(QStringLiteral("id%1").arg(id));
    // The init-capture copies id, because C++17 does not let a lambda capture a structured binding
    // by its plain name.
    connect(action, &QAction::triggered, this, [this, id = id] { runCommand(id); });
  }
}

QAction* PrintWindow::menuAction(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

// page counts for kPagePrinted alone, which comes from the printout's callback in printTree() and
// has no menu item. Other ids ignore it, and unknown ids do nothing.
void PrintWindow::runCommand(int id, int page) {
  switch (id) {
    case kExit: close(); break;
    case kPrint: printTree(); break;
    case kPrintSetup: printSetup(); break;
    case kFontSetup: fontSetup(); break;
    case kShowPage: showPageDialog(); break;
    case kShowAllPages: showAllPages(); break;
    case kFindPerson: findPerson(); break;
    case kPagePrinted: highlightPage(page, false); break;
    case kHelp: context_.help.showTopic(kHelpContext, this); break;
    default: break;
  }
}

void PrintWindow::layoutPages() {
  const WaitCursor hourGlass;
  const int clientWidth = canvas_->width();
  const int clientHeight = canvas_->height() - statusBar_->barHeight();
  // The qualified name is needed: without it the member of the same name would hide the free
  // function.
  kinvela::layoutPages(*layout_, context_.profile.treeFont, output_);
  // Just preview_ changes here; the painted copies keep describing the screen until repaintNow()
  // runs.
  preview_ = fitPreview(pageGridOf(*layout_), clientWidth, clientHeight);
}

// While the printer prints, the window keeps its last picture and the pages inverted on it.
void PrintWindow::repaintNow() {
  if (printing_) return;
  const WaitCursor hourGlass;
  QImage picture(canvas_->size(), QImage::Format_RGB32);
  picture.fill(canvas_->palette().button().color());
  {
    // The block ends the painter before the picture is moved to the canvas; a QImage must not be
    // handed on with a painter still active on it.
    QPainter painter(&picture);
    PainterSurface surface(painter);
    paintPreview(*layout_, surface, preview_, viewMode_, shownPage_, context_.profile.treeFont);
  }
  paintedGrid_ = pageGridOf(*layout_);
  paintedPreview_ = preview_;
  paintedView_ = viewMode_;
  canvas_->setPicture(std::move(picture));
  // The new picture carries no inversion. With the old number kept, the next highlightPage() would
  // invert a plain page while trying to clear it.
  highlightedPage_ = 0;
  showStatus();
}

void PrintWindow::showStatus() {
  const LogFont& font = context_.profile.treeFont;
  const int pages = pageCount(*layout_);
  statusBar_->clear();
  statusBar_->addCell(std::to_string(layout_->nodeCount) + text(kPersonsCell));
  statusBar_->addCell("Font : " + font.faceName);
  const double scale = printer_.printerScale() > 0 ? printer_.printerScale() : 1.0;
  // A negative font height in printer units becomes a positive point size: height -54 at scale 4
  // gives -13.5, divided by 1.35 is -10, shown as "10 point". A scale of zero or less counts as 1,
  // which avoids a division by zero.
  statusBar_->addCell(std::to_string(-std::lround(font.height / scale / 1.35)) + " point");
  if (viewMode_ == PrintView::allPages) {
    statusBar_->addCell(std::to_string(pages) + text(kPagesCell));
  } else {
    statusBar_->addCell(text(kPageText) + std::to_string(shownPage_) + "/" +
                        std::to_string(pages));
  }
  if (layout_->bookForm && layout_->options.flag(TreeOptions::kIndex)) {
    statusBar_->addCell("+index");
  }
  statusBar_->update();
}

QRect PrintWindow::pageRect(int page) const {
  const Rect r = pageRectangle(paintedGrid_, paintedPreview_, page);
  return QRect(r.left, r.top, r.width(), r.height());
}

void PrintWindow::showOnePage(int page) {
  viewMode_ = PrintView::onePage;
  shownPage_ = page;
  repaintNow();
}

void PrintWindow::showAllPages() {
  // Already showing all pages means no repaint, so a highlighted page stays highlighted.
  if (viewMode_ != PrintView::onePage) return;
  viewMode_ = PrintView::allPages;
  repaintNow();
}

void PrintWindow::showPageDialog() {
  PageSelectDialog dialog(this, static_cast<std::uint16_t>(shownPage_),
                          static_cast<std::int16_t>(pageCount(*layout_)));
  if (dialog.exec() == PageSelectDialog::kChosen) showOnePage(dialog.page());
}

void PrintWindow::doubleClicked(QPoint at) {
  if (viewMode_ != PrintView::allPages) return;
  // pageAt gives 0 for a point on no page, and the double click is then ignored.
  const int page = pageAt(paintedGrid_, paintedPreview_, {at.x(), at.y()});
  if (page != 0) showOnePage(page);
}

// Persons without a drawn box, beyond the last ring of an ascendant sun, have no page.
void PrintWindow::findPerson() {
  TreeFindDialog dialog(this, *layout_, context_.database.persons, pickContext_, context_.dialogs);
  // kFound is 0, the same value as QDialog's Rejected, so the result alone cannot tell a choice
  // from a dismissed dialog; chosen() must be checked too.
  if (dialog.exec() != TreeFindDialog::kFound || dialog.chosen() == nullptr) return;
  const std::vector<std::int16_t> pages = treePages(*layout_);
  const int n = dialog.chosen()->number();
  // Person numbers count from 1: person 7 reads pages[6]. A number outside the list is treated
  // like a person without a page.
  const int page = n >= 1 && n <= static_cast<int>(pages.size()) ? pages[n - 1] : 0;
  if (page == 0) return;
  if (viewMode_ == PrintView::allPages) {
    highlightPage(page, true);
  } else {
    showOnePage(page);
  }
}

// Inverting twice restores a page, so the old highlight is removed by inverting it again: with
// page 3 marked, highlightPage(5, true) inverts 3 back, inverts 5 and stores 5. Page 0 marks
// nothing. With removeOld false the earlier pages stay inverted, which lets a print mark its pages
// one after another.
void PrintWindow::highlightPage(int page, bool removeOld) {
  const bool shown = paintedView_ == PrintView::allPages;
  if (removeOld && highlightedPage_ != 0 && shown) canvas_->invert(pageRect(highlightedPage_));
  if (page != 0 && shown) canvas_->invert(pageRect(page));
  highlightedPage_ = page;
}

void PrintWindow::printTree() {
  // Clears an old highlight first; otherwise the print would invert that page a second time and
  // make it look unprinted.
  highlightPage(0, true);
  printing_ = true;
  printer_.qprinter().setFromTo(0, 0);  // a range chosen for the last print is forgotten
  TreePrintout printout(titleOf(layout_->kind), *layout_, context_.profile.treeFont,
                        printer_.qprinter(), [this](int page) {
                          printer_.updatePrintProgress(page);
                          runCommand(kPagePrinted, page);
                          // repaint() draws at once, where update() would wait for the event loop
                          // while the print is still running.
                          canvas_->repaint();
                        });
  printer_.print(this, printout, context_.dialogs);
  // Must be reset before the last repaintNow(), which would otherwise return at once and leave the
  // printed pages inverted.
  printing_ = false;
  // The layout comes before noteTreePages(), so the page numbers noted for the index are those of
  // the fresh layout.
  layoutPages();
  if (layout_->bookForm && layout_->options.flag(TreeOptions::kIndex)) {
    noteTreePages(*layout_, context_.database.persons);
    if (indexOpener_) indexOpener_(*this);
  }
  repaintNow();
}

// A printer that cannot be used would leave the layout without a page size: the one
// before it stays.
void PrintWindow::printSetup() {
  QPrinter& printer = printer_.qprinter();
  // Taken before the dialog opens, because setup works on this same QPrinter. measuring_ also sits
  // on it, so isUsable() below judges the new choice.
  const PrinterSettings before = PrinterSettings::of(printer);
  printer_.setup(this, context_.dialogs);
  if (!printer.isValid() || !isUsable(*measuring_)) {
    before.restore(printer);
    printer_.refresh();
    context_.dialogs.messageBox(
        this, QStringLiteral("This printer cannot be used; the previous printer is kept."),
        toQString(text(kMessageCaption)));
  }
  layoutPages();
  // Another printer can give fewer pages, so the page shown before might no longer exist.
  shownPage_ = 1;
  repaintNow();
}

void PrintWindow::fontSetup() {
  chooseFont(this, context_.profile.treeFont, printer_, context_.dialogs);
  shownPage_ = 1;
  layoutPages();
  repaintNow();
}

// The Exit command and Escape both call close() and so pass through here, as does the window's own
// close button. The place is stored while the window still exists; accepting the event then lets
// it delete itself.
void PrintWindow::closeEvent(QCloseEvent* event) {
  storeWindowPlacement(context_.profile, kTreePrintWindowRect, *this);
  event->accept();
}

}  // namespace kinvela
