/*
 * Shows one laid-out family tree in a top-level window and turns menu, mouse, key, wheel and
 * scroll bar events into calls on a TreeWindowState. The constructor builds the tree once into the
 * layout; the state and the canvas then work on that same layout, so it has to be filled before
 * they are made. Commands that move the state end in showState, which copies its positions, ranges
 * and mode into the bars and repaints. Scrolling takes the shorter way through scrolled, which
 * corrects a single bar and repaints.
 */
#include "gui/trees/TreeWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>
#include <array>
#include <string>

#include "core/database/Database.h"
#include "core/shell/Profile.h"
#include "core/text/StringTable.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeLayout.h"
#include "gui/editing/PersonOverviewDialog.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/PainterSurface.h"
#include "gui/platform/QtText.h"
#include "gui/platform/Resources.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/StatusBar.h"
#include "gui/shell/WindowPlacement.h"
#include "gui/trees/TreeCanvas.h"
#include "gui/trees/TreeFindDialog.h"
#include "gui/trees/TreeWindowState.h"

namespace kinvela {

namespace {

constexpr QRect kStartGeometry{70, 60, 640, 480};
constexpr int kOverviewItem = 67;  // "&Overview"
constexpr int kDetailItem = 68;    // "&Detail"
constexpr int kPersonsCell = 69;   // " persons"

// Window titles of the kinds 1-4.
constexpr std::array<int, 4> kTitles = {64, 65, 66, 70};

struct MenuItem {
  int id;
  const char* text;  // nullptr: the mode item, string kOverviewItem
};
// The order here is the order on the menu bar; actions_ is sorted by id and could not give it.
constexpr std::array<MenuItem, 6> kMenuItems = {{
    {TreeWindow::kExit, "&Exit"},
    {TreeWindow::kToggleMode, nullptr},
    {TreeWindow::kFather, "&Father"},
    {TreeWindow::kMother, "&Mother"},
    {TreeWindow::kFirstChild, "1. &Child"},
    {TreeWindow::kFindPerson, "Find &person..."},
}};

// Kinds count from 1 and the array from 0, so kind 1 takes kTitles[0], string 64, and kind 4 takes
// string 70. A kind outside 1-4 gets an empty title instead of an index past the array.
QString titleOf(TreeKind kind) {
  const bool known = kind >= kAncestorTree && kind <= kCompleteTree;
  return known ? toQString(text(kTitles[static_cast<std::size_t>(kind - 1)])) : QString();
}

ScrollAction scrollActionOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollAction::lineBack;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollAction::lineOn;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollAction::pageBack;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollAction::pageOn;
    // Dragging the thumb and jumps to either end arrive here; the state then goes by the slider
    // position that scrolled hands it.
    default:
      return ScrollAction::thumbTrack;
  }
}

}  // namespace

// The layout measures with *measuring_, so measuring_ must stay declared before layout_ in the
// class: members are made in that order and destroyed in the reverse one.
TreeWindow::TreeWindow(const TreeRequest& request, const TreeContext& context)
    : QMainWindow(nullptr),
      context_(context),
      request_(request),
      pickContext_{context.database, context.profile, context.today, context.lastPickedRow},
      measuring_(std::make_unique<PainterSurface>()),
      layout_(std::make_unique<TreeLayout>(context.database, *measuring_)) {
  // The window has no parent and Qt deletes it once a close is accepted, so it must be created
  // with new, and no pointer to it may be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("wintreewindow"));
  setWindowTitle(titleOf(request.kind));
  setWindowIcon(QPixmap::fromImage(resourceImage("treewindow")));
  setHelpContext(*this, kHelpContext);
  setGeometry(kStartGeometry);
  {
    // The inner block ends hourGlass's life as soon as the tree is built, before the window
    // appears.
    const WaitCursor hourGlass;
    buildScreenTree(request, *layout_);
  }
  // Needs the finished layout, because it looks for the start person's box there; buildClient in
  // turn needs the state for the canvas.
  state_ = std::make_unique<TreeWindowState>(*layout_, request.person);
  buildMenu();
  buildClient();
  placeFromProfile(*this, context_.profile, kTreeWindowRect);
  if (context_.profile.maximizeTrees) {
    showMaximized();
  } else {
    show();
  }
}

// Defined here and not in the header, where the types behind the unique_ptr members are only
// declared and could not be deleted.
TreeWindow::~TreeWindow() = default;

void TreeWindow::buildMenu() {
  for (const MenuItem& item : kMenuItems) {
    const QString label =
        item.text ? QString::fromLatin1(item.text) : toQString(text(kOverviewItem));
    actions_[item.id] = menuBar()->addAction(label);
  }
  // The help item stands at the right of the bar, in a bar of its own.
  auto* helpBar = new QMenuBar(menuBar());
  menuBar()->setCornerWidget(helpBar, Qt::TopRightCorner);
  actions_[kHelp] = helpBar->addAction(QStringLiteral("&Help"));
  // Runs after the help item is added, so that it too gets its object name ("id999") and its
  // connection.
  for (const auto& [id, action] : actions_) {
    action->setObjectName(QStringLiteral("id%1").arg(id));
    connect(action, &QAction::triggered, this, [this, id = id] { runCommand(id); });
  }
}

void TreeWindow::buildClient() {
  auto* client = new QWidget(this);
  auto* grid = new QGridLayout(client);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  canvas_ = new TreeCanvas(*layout_, *state_, client);
  horizontalBar_ = new QScrollBar(Qt::Horizontal, client);
  verticalBar_ = new QScrollBar(Qt::Vertical, client);
  grid->addWidget(canvas_, 0, 0);
  grid->addWidget(verticalBar_, 0, 1);
  grid->addWidget(horizontalBar_, 1, 0);
  setCentralWidget(client);
  // A child of the canvas and not a grid cell, so showing it leaves the canvas its size; resized
  // takes the bar's height off instead.
  statusBar_ = new StatusBar(canvas_);
  statusBar_->hide();

  // Fixed, as the horizontal position is a percentage of the tree's width; the vertical range
  // depends on the state and is set in showState.
  horizontalBar_->setRange(0, 100);
  for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
    // Without the focus the bars leave the arrow and page keys to keyPressEvent.
    bar->setFocusPolicy(Qt::NoFocus);
    // The picture follows line and page clicks when the button is let go.
    bar->installEventFilter(this);
    // Qt sends this signal when the slider position has moved but the value has not followed yet,
    // so scrolled can still put the slider where the state wants it.
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int action) { scrolled(*bar, scrollActionOf(action)); });
    connect(bar, &QAbstractSlider::sliderReleased, this,
            [this, bar] { scrolled(*bar, ScrollAction::thumbPosition); });
  }

  canvas_->installEventFilter(this);
  connect(canvas_, &TreeCanvas::resized, this, [this] { resized(); });
  connect(canvas_, &TreeCanvas::leftPressed, this,
          [this](QPoint at) { state_->press(at.x(), at.y()); });
  // During a drag only the picture is repainted; the bars and the status cells follow at the
  // release, through showState.
  connect(canvas_, &TreeCanvas::moved, this, [this](QPoint at) {
    if (!state_->dragging()) return;
    state_->move(at.x(), at.y());
    canvas_->update();
  });
  connect(canvas_, &TreeCanvas::leftReleased, this, [this](QPoint at) {
    state_->release(at.x(), at.y());
    showState();
  });
  connect(canvas_, &TreeCanvas::leftDoubleClicked, this, [this] { showOverviewDialog(); });
  connect(canvas_, &TreeCanvas::rightPressed, this, [this] { toggleMode(); });
}

bool TreeWindow::eventFilter(QObject* watched, QEvent* event) {
  // The window takes the wheel over the picture, and over a scroll bar, which would move
  // its thumb without the picture; over the horizontal bar the wheel turns across.
  if (event->type() == QEvent::Wheel &&
      (watched == canvas_ || watched == horizontalBar_ || watched == verticalBar_)) {
    turnWheel(*static_cast<QWheelEvent*>(event), watched == horizontalBar_);
    return true;
  }
  // The release is not swallowed: the bar still has to handle it. As a filter runs first,
  // endScroll reaches the state before the thumbPosition that sliderReleased sends after a drag of
  // the thumb.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == horizontalBar_) scrolled(*horizontalBar_, ScrollAction::endScroll);
    if (watched == verticalBar_) scrolled(*verticalBar_, ScrollAction::endScroll);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TreeWindow::changeEvent(QEvent* event) {
  // Change events, such as the one for the title, already arrive while the constructor runs, when
  // canvas_ is still null.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && canvas_ != nullptr) {
    canvas_->forgetOverview();
  }
  QMainWindow::changeEvent(event);
}

QAction* TreeWindow::menuAction(int id) const {
  // Uses find because operator[] would add a null action for an unknown id, which a const method
  // cannot do.
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void TreeWindow::runCommand(int id) {
  const auto navigate = [this](Relative relative) {
    // With no such relative in the tree the state is unchanged and nothing is redrawn.
    if (state_->navigate(relative)) showState();
  };
  switch (id) {
    case kExit:
      close();
      break;
    case kToggleMode:
      toggleMode();
      break;
    case kFather:
      navigate(Relative::father);
      break;
    case kMother:
      navigate(Relative::mother);
      break;
    case kFirstChild:
      navigate(Relative::firstChild);
      break;
    case kFindPerson:
      findPerson();
      break;
    case kHelp:
      context_.help.showTopic(kHelpContext, this);
      break;
    default:
      break;
  }
}

void TreeWindow::toggleMode() {
  state_->toggleMode();
  const bool overview = state_->overview();
  // The item names the mode it leads to: "&Detail" while the overview is shown, "&Overview" in
  // detail mode.
  actions_[kToggleMode]->setText(toQString(text(overview ? kDetailItem : kOverviewItem)));
  showState();
}

void TreeWindow::findPerson() {
  TreeFindDialog dialog(this, *layout_, context_.database.persons, pickContext_, context_.dialogs);
  if (dialog.exec() != TreeFindDialog::kFound || dialog.chosen() == nullptr) return;
  selectPerson(*dialog.chosen());
}

void TreeWindow::selectPerson(const Person& person) {
  state_->selectPerson(person);
  showState();
}

void TreeWindow::showOverviewDialog() {
  const Person* person = state_->currentPerson();
  if (person == nullptr) return;
  PersonOverviewDialog dialog(this, *person, context_.database, context_.profile);
  dialog.exec();
}

// The state decides where a scroll ends; its position is written back to the bar, so that the
// thumb and the picture agree even if Qt had moved the slider elsewhere.
void TreeWindow::scrolled(QScrollBar& bar, ScrollAction action) {
  const bool horizontal = &bar == horizontalBar_;
  if (horizontal) {
    state_->scrollHorizontally(action, bar.sliderPosition());
  } else {
    state_->scrollVertically(action, bar.sliderPosition());
  }
  bar.setSliderPosition(horizontal ? state_->horizontalPosition() : state_->verticalPosition());
  canvas_->update();
}

// A mouse click on a bar ends with a button release that sends endScroll. Keys and wheel notches
// have no release, so it is sent here; without it the picture would not follow the step.
void TreeWindow::scrollOnce(QScrollBar& bar, ScrollAction action) {
  if (state_->overview()) return;
  scrolled(bar, action);
  scrolled(bar, ScrollAction::endScroll);
}

// The keys do what the scroll bars do, so a large tree can be read without a mouse;
// Enter shows the current person's overview as a double click does; Escape closes the
// window like the other windows of the program.
void TreeWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      showOverviewDialog();
      break;
    case Qt::Key_Left:
      scrollOnce(*horizontalBar_, ScrollAction::lineBack);
      break;
    case Qt::Key_Right:
      scrollOnce(*horizontalBar_, ScrollAction::lineOn);
      break;
    case Qt::Key_Up:
      scrollOnce(*verticalBar_, ScrollAction::lineBack);
      break;
    case Qt::Key_Down:
      scrollOnce(*verticalBar_, ScrollAction::lineOn);
      break;
    case Qt::Key_PageUp:
      scrollOnce(*verticalBar_, ScrollAction::pageBack);
      break;
    case Qt::Key_PageDown:
      scrollOnce(*verticalBar_, ScrollAction::pageOn);
      break;
    case Qt::Key_Escape:
      close();
      break;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

// Takes the turns that reach the window itself. Those over the canvas and the bars end in
// eventFilter, so no turn counts twice.
void TreeWindow::wheelEvent(QWheelEvent* event) {
  turnWheel(*event, false);
  event->accept();
}

void TreeWindow::turnWheel(const QWheelEvent& event, bool across) {
  QPoint delta = event.angleDelta();
  // Swapping the axes makes an upright turn go across: {0, 120} becomes {120, 0}.
  if (across || (event.modifiers() & Qt::ShiftModifier)) delta = {delta.y(), delta.x()};
  const QPoint notches = wheel_.turn(delta);
  // Positive notches go back (up or left), negative ones on. With n = 2 the first loop makes two
  // lineBack steps and leaves 0, so the second does not run; n = -1 makes one lineOn step.
  const auto turn = [this](QScrollBar& bar, int n) {
    for (; n > 0; --n) scrollOnce(bar, ScrollAction::lineBack);
    for (; n < 0; ++n) scrollOnce(bar, ScrollAction::lineOn);
  };
  turn(*verticalBar_, notches.y());
  turn(*horizontalBar_, notches.x());
}

void TreeWindow::resized() {
  // The status bar's height is taken off in both modes, so the state gets the same height whether
  // the bar is shown or hidden.
  state_->resize(canvas_->width(), canvas_->height() - statusBar_->barHeight());
  showState();
}

// Showing or hiding the scroll bars resizes the canvas, which draws it all again.
void TreeWindow::showState() {
  const bool overview = state_->overview();
  const int step = state_->horizontalStep();
  horizontalBar_->setPageStep(step);
  // A quarter page, but at least 1: a step of 10 gives 2, while a step of 3 would give 0 and a
  // line that moves nothing.
  horizontalBar_->setSingleStep(std::max(step / 4, 1));
  // The range must be set before the value below, since Qt clamps a value to the current range.
  // setValue does not send actionTriggered, so none of this comes back through scrolled.
  verticalBar_->setRange(0, state_->verticalRange());
  verticalBar_->setPageStep(4);
  horizontalBar_->setValue(state_->horizontalPosition());
  verticalBar_->setValue(state_->verticalPosition());
  // The resize that follows leads through resized back to here; that pass finds the visibility
  // already set, so it goes no further.
  horizontalBar_->setVisible(!overview);
  verticalBar_->setVisible(!overview);
  statusBar_->setVisible(overview);
  if (overview) showStatus();
  canvas_->update();
}

void TreeWindow::showStatus() {
  statusBar_->clear();
  // The string brings its own leading blank, so 12 boxes read "12 persons". Boxes are counted, and
  // a person shown twice counts twice.
  statusBar_->addCell(std::to_string(layout_->nodeCount) + text(kPersonsCell));
  const Person* person = state_->currentPerson();
  statusBar_->addCell(person != nullptr ? person->fieldText(1, false) : std::string());
}

void TreeWindow::closeEvent(QCloseEvent* event) {
  // Written to the same kTreeWindowRect the constructor reads, so the next tree window opens where
  // this one closed. Escape and "&Exit" get here too, through close().
  storeWindowPlacement(context_.profile, kTreeWindowRect, *this);
  event->accept();
}

}  // namespace kinvela
