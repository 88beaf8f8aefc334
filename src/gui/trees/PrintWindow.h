#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "core/trees/PrintDrawing.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreeRequest.h"
#include "gui/editing/PickListContext.h"
#include "gui/trees/TreeContext.h"

class QAction;

namespace kinvela {

class PainterSurface;
class PrintCanvas;
class ReportPrinter;
class StatusBar;
class TreeLayout;

// The tree print window (window class "winprintwindow", menu TREEPRINTMENU): a poster, a
// book or one of the two suns laid out on the printer's pages in the profile's tree
// font, shown as all pages at once or one page, and printed. The tree is built once;
// its layout runs again at every size, printer or font change and after printing.
class PrintWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kPrint = 100;
  static constexpr int kPrintSetup = 101;
  static constexpr int kFontSetup = 102;
  static constexpr int kExit = 103;
  static constexpr int kShowPage = 104;
  static constexpr int kShowAllPages = 105;
  static constexpr int kFindPerson = 106;
  static constexpr int kPagePrinted = 998;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 15;

  // After printing a book whose index is asked for, indexOpener gets the window to open
  // the printout window of the tree's index; the persons' treePage are set by then.
  using IndexOpener = std::function<void(PrintWindow& window)>;

  PrintWindow(const TreeRequest& request, TreeOutput output, const TreeContext& context,
              ReportPrinter& printer, IndexOpener indexOpener = {});
  ~PrintWindow() override;

  TreeLayout& layout() const { return *layout_; }
  PrintView viewMode() const { return viewMode_; }
  int shownPage() const { return shownPage_; }
  int highlightedPage() const { return highlightedPage_; }
  bool printing() const { return printing_; }
  // The pages and their place at the last paint: what hit tests and highlights use.
  const PageGrid& paintedGrid() const { return paintedGrid_; }
  const PagePreview& paintedPreview() const { return paintedPreview_; }
  PrintView paintedView() const { return paintedView_; }
  PrintCanvas* canvas() const { return canvas_; }
  StatusBar* statusBar() const { return statusBar_; }
  QAction* menuAction(int id) const;

  // Menu command id of TREEPRINTMENU, or kPagePrinted with the page.
  void runCommand(int id, int page = 0);

  // The page of rect p in the all-pages preview as last painted.
  QRect pageRect(int page) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();

  void layoutPages();
  void repaintNow();
  void showStatus();
  void showOnePage(int page);
  void showAllPages();
  void showPageDialog();
  void findPerson();
  void highlightPage(int page, bool removeOld);
  void printTree();
  void printSetup();
  void fontSetup();
  void doubleClicked(QPoint at);

  TreeContext context_;
  PickListContext pickContext_;
  ReportPrinter& printer_;
  IndexOpener indexOpener_;
  PrintOutput output_;
  std::unique_ptr<PainterSurface> measuring_;
  std::unique_ptr<TreeLayout> layout_;
  PagePreview preview_;
  PrintView viewMode_ = PrintView::allPages;
  int shownPage_ = 1;
  int highlightedPage_ = 0;
  bool printing_ = false;
  PageGrid paintedGrid_;
  PagePreview paintedPreview_;
  PrintView paintedView_ = PrintView::allPages;
  PrintCanvas* canvas_ = nullptr;
  StatusBar* statusBar_ = nullptr;
  std::map<int, QAction*> actions_;
};

}  // namespace kinvela
