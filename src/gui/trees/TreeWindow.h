#pragma once

#include <QMainWindow>
#include <map>
#include <memory>

#include "core/trees/TreeRequest.h"
#include "gui/editing/PickListContext.h"
#include "gui/platform/WheelNotches.h"
#include "gui/trees/TreeContext.h"

class QAction;
class QScrollBar;

namespace kinvela {

class PainterSurface;
class Person;
class StatusBar;
class TreeCanvas;
class TreeLayout;
class TreeWindowState;
enum class ScrollAction;

// The tree window (window class "wintreewindow", menu TREEWINDOWMENU): an ancestor,
// descendant, combination or complete tree on screen, built and laid out once when the
// window opens. Detail mode shows the tree at full size under two scroll bars; overview
// mode shrinks all of it into the window, with an inverted rectangle for the part detail
// mode shows (drag it to choose that part) and the status bar. The current person's box
// is framed: a click on a box, "&Father", "&Mother", "1. &Child" and "Find &person..."
// make another person current and centre on it; a double click shows the person's
// overview. A top-level window of its own: it stays usable beside the tree setup.
class TreeWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kExit = 100;
  static constexpr int kToggleMode = 101;
  static constexpr int kFather = 102;
  static constexpr int kMother = 103;
  static constexpr int kFirstChild = 104;
  static constexpr int kFindPerson = 105;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 14;

  TreeWindow(const TreeRequest& request, const TreeContext& context);
  ~TreeWindow() override;

  // What the tree was made from; the window keeps its own copy.
  const TreeRequest& request() const { return request_; }
  const TreeLayout& layout() const { return *layout_; }
  const TreeWindowState& state() const { return *state_; }
  TreeCanvas* canvas() const { return canvas_; }
  QScrollBar* horizontalBar() const { return horizontalBar_; }
  QScrollBar* verticalBar() const { return verticalBar_; }
  StatusBar* statusBar() const { return statusBar_; }
  QAction* menuAction(int id) const;

  // Menu command id of TREEWINDOWMENU.
  void runCommand(int id);
  // Makes the person's box current and centres on it; nothing when it has none.
  void selectPerson(const Person& person);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Persons may have been changed in other windows while this one was in the background.
  void changeEvent(QEvent* event) override;

 private:
  void buildMenu();
  void buildClient();

  void toggleMode();
  void findPerson();
  void showOverviewDialog();
  void scrolled(QScrollBar& bar, ScrollAction action);
  // One whole scroll as a key or a wheel notch makes it; nothing in overview mode.
  void scrollOnce(QScrollBar& bar, ScrollAction action);
  // The wheel scrolls as the arrow keys do, a line a notch: up and down, and across with
  // Shift held, on a wheel that tilts or when across is set.
  void turnWheel(const QWheelEvent& event, bool across);
  void resized();
  // The scroll bars and the picture after the state moved.
  void showState();
  void showStatus();

  TreeContext context_;
  TreeRequest request_;
  PickListContext pickContext_;
  std::unique_ptr<PainterSurface> measuring_;
  std::unique_ptr<TreeLayout> layout_;
  std::unique_ptr<TreeWindowState> state_;
  TreeCanvas* canvas_ = nullptr;
  QScrollBar* horizontalBar_ = nullptr;
  QScrollBar* verticalBar_ = nullptr;
  StatusBar* statusBar_ = nullptr;
  std::map<int, QAction*> actions_;
  WheelNotches wheel_;
};

}  // namespace kinvela
