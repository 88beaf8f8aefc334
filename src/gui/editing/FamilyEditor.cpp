/*
 * Runs a window in which persons are linked into families by dragging, by Enter or from keyboard
 * menus. All three ways end in drop(), which lets performDrop change the links and then calls
 * refresh() to redraw the boxes and relative lists from familyView. A mouse drag passes through
 * startDrag, moveDrag and endDrag; while it lasts the window filters the whole application's
 * events and holds the mouse grab and an override cursor, which endDrag must give back. state_
 * says who is shown and whether the adoptive parents are in view, and nearly every method depends
 * on it.
 */
#include "gui/editing/FamilyEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "core/editing/FamilyView.h"
#include "core/shell/Profile.h"
#include "gui/editing/MarriageDialog.h"
#include "gui/editing/PersonBox.h"
#include "gui/editing/PersonListBox.h"
#include "gui/editing/RelativeList.h"
#include "gui/editing/SortMenu.h"
#include "gui/look/Edit3D.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/printouts/PersonPrintouts.h"
#include "gui/printouts/Printouts.h"
#include "gui/shell/FieldContext.h"

namespace kinvela {

namespace {

// Negative ids mark controls that are not looked up by id here, so several statics can share
// kText.
constexpr int kText = -1;
constexpr int kHelpText = -2;
constexpr int kSearchCapacity = 79;
constexpr int kLabelCapacity = 15;
constexpr int kChooseSpouseMessage = 9;

const QString kFixedHelp = QStringLiteral(
    "Select a person with the mouse, then drag and drop on the appropiate place.\n\n"
    "Click right mouse button to change the sequence of spouse and children");

// The places in the order a drop point is tested; the last that holds it wins.
constexpr DropPlace kPlaces[] = {DropPlace::children, DropPlace::spouses, DropPlace::allPersons,
                                 DropPlace::person,   DropPlace::father,  DropPlace::mother};

// The menu key, or Shift+F10, which the platform does not turn into a menu request here.
bool isKeyboardMenu(const QEvent* event) {
  // A right click also arrives as a ContextMenu event, but with another reason, so it is not taken
  // for the keyboard's request.
  if (event->type() == QEvent::ContextMenu) {
    return static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // The modifiers must be exactly Shift: Ctrl+Shift+F10 does not count.
  return key->key() == Qt::Key_Menu ||
         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
}

bool isEnter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  // Key_Return is the main Enter key, Key_Enter the one on the keypad.
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A menu item for a drop on target, enabled when the drop is allowed.
QAction* addDrop(QMenu& menu, const QString& text, DropPlace target,
                 const std::vector<DropPlace>& allowed) {
  QAction* action = menu.addAction(text);
  // The target travels in the action's data; listMenu and relativeMenu read it back from the
  // chosen action to make the drop.
  action->setData(static_cast<int>(target));
  action->setEnabled(std::find(allowed.begin(), allowed.end(), target) != allowed.end());
  return action;
}

}  // namespace

FamilyEditor::FamilyEditor(QWidget* owner, Database& database, Prompts& prompts,
                           FieldContext& fields, std::int16_t& lastPickedRow, std::int16_t person,
                           Printouts* printouts)
    : DialogWindow3D(owner, QStringLiteral("FAMILY_EDIT"),
                     QStringLiteral("Setup of family-relations"), {372, 240}),
      database_(database),
      prompts_(prompts),
      fields_(fields),
      printouts_(printouts) {
  setObjectName(QStringLiteral("familyedit"));
  // Closing destroys the window, so it must be created with new, and a plain pointer to it dangles
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setHelpContext(*this, kHelpContext);

  addStatic(kText, QStringLiteral("Children"), {8, 4, 120, 10});
  children_ = place(new RelativeList(this), kChildren, {8, 14, 120, 90});
  addStatic(kText, QStringLiteral("Person"), {136, 4, 110, 10});
  personBox_ = place(new PersonBox(this), kPerson, {136, 14, 110, 12});
  addStatic(kText, QStringLiteral("Spouse(s)"), {136, 32, 110, 10});
  spouses_ = place(new RelativeList(this), kSpouses, {136, 42, 110, 62});
  addStatic(kFatherLabel, QStringLiteral("Far"), {254, 4, 110, 10});
  fatherBox_ = place(new PersonBox(this), kFather, {254, 14, 110, 12});
  addStatic(kMotherLabel, QStringLiteral("Mor"), {254, 32, 110, 10});
  motherBox_ = place(new PersonBox(this), kMother, {254, 42, 110, 12});
  auto* help = place(new QPlainTextEdit(kFixedHelp, this), kHelpText, {254, 60, 110, 84});
  help->setReadOnly(true);
  help->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  help->setFocusPolicy(Qt::NoFocus);

  const PickListContext pickContext{database_, fields_.profile, fields_.today, lastPickedRow};
  allPersons_ = place(new PersonListBox(pickContext, this), kAllPersons, {8, 110, 238, 108});
  auto* search = addEdit(kSearch, {8, 222, 238, 12}, kSearchCapacity);
  addButton(kExit, QStringLiteral("&Exit"), {254, 152, 52, 14});
  addButton(kPrint, QStringLiteral("&Print"), {312, 152, 52, 14});
  addButton(kMarriageData, QStringLiteral("&Marriage-data"), {254, 172, 110, 14});
  addButton(kHelp, QStringLiteral("&Help"), {254, 220, 110, 14});

  dragImage_ = new QLabel(this);
  // The label lies under the pointer during a drag and must not take the mouse events itself.
  dragImage_->setAttribute(Qt::WA_TransparentForMouseEvents);
  dragImage_->hide();

  connect(search, &QLineEdit::textChanged, this, [this](const QString& typed) {
    allPersons_->showRow(allPersons_->pickList().findByTypedText(toWindows1252(typed)));
  });
  // pressPoint has to be in this window's coordinates, because startDrag hands it to placeAt.
  const auto dragFrom = [this](int personNumber, QPoint pressPoint) {
    startDrag(static_cast<std::int16_t>(personNumber), pressPoint);
  };
  connect(allPersons_, &PersonListBox::dragMayStart, this, dragFrom);
  connect(children_, &RelativeList::dragMayStart, this, dragFrom);
  connect(spouses_, &RelativeList::dragMayStart, this, dragFrom);
  connect(children_, &RelativeList::moveRequested, this,
          [this](int direction) { moveRow(*children_, direction); });
  connect(spouses_, &RelativeList::moveRequested, this,
          [this](int direction) { moveRow(*spouses_, direction); });
  for (QWidget* list : {static_cast<QWidget*>(allPersons_), static_cast<QWidget*>(children_),
                        static_cast<QWidget*>(spouses_)}) {
    // The filter sees Enter and the menu key before the lists handle them; eventFilter turns them
    // into drops and menus.
    list->installEventFilter(this);
  }

  // Both stay off when the window opens without a person; otherwise refresh() below decides, so
  // these calls must come before it.
  control(kMarriageData)->setEnabled(false);
  control(kPrint)->setEnabled(false);
  allPersons_->rebuild();
  if (person != 0) {
    state_.editorPerson = person;
    state_.personLoaded = true;
    refresh();
  }
  show();
  search->setFocus();
}

// Redraws what depends on state_, and must follow each change to state_ or to the links. The list
// of all persons is not rebuilt here; event() and the sort command do that.
void FamilyEditor::refresh() {
  const FamilyView view = familyView(database_, state_);
  control(kMarriageData)->setEnabled(view.hasMarriage);
  control(kPrint)->setEnabled(printouts_ != nullptr);
  personBox_->showPerson(database_, state_.editorPerson);
  fatherBox_->showPerson(database_, view.father);
  motherBox_->showPerson(database_, view.mother);
  control<Static3D>(kFatherLabel)->setText(uiText(view.fatherLabel).left(kLabelCapacity));
  control<Static3D>(kMotherLabel)->setText(uiText(view.motherLabel).left(kLabelCapacity));
  children_->setRows(database_, view.children);
  spouses_->setRows(database_, view.spouses);
}

DropPlace FamilyEditor::placeAt(QPoint windowPoint) const {
  DropPlace found = DropPlace::none;
  for (const DropPlace place : kPlaces) {
    // A DropPlace's number is also the id of its control, so the two sets of values must stay in
    // step.
    const QWidget* widget = control(static_cast<int>(place));
    if (QRect(widget->mapTo(this, QPoint(0, 0)), widget->size()).contains(windowPoint)) {
      found = place;
    }
  }
  return found;
}

void FamilyEditor::drop(std::int16_t dragged, DropPlace source, DropPlace target) {
  LinkContext context{database_, prompts_, fields_.profile.dateFormat, fields_.today};
  // On false nothing is redrawn and the focus stays where it was.
  if (!performDrop(context, state_, dragged, source, target)) return;
  refresh();
  auto* search = control<QLineEdit>(kSearch);
  search->setFocus();
  // With the old text selected, typing the next name replaces it at once.
  search->selectAll();
}

// The lists pass the number of the row's person; a press on the window itself passes 0, and the
// box under the pointer supplies the number. A press on the father's box, for example, arrives as
// 0, placeAt gives father, and fatherBox_ says who it is. If the number is still 0, as with an
// empty box, no drag begins.
void FamilyEditor::startDrag(std::int16_t dragged, QPoint pressPoint) {
  dragSource_ = placeAt(pressPoint);
  if (dragSource_ == DropPlace::person) dragged = personBox_->person();
  if (dragSource_ == DropPlace::father) dragged = fatherBox_->person();
  if (dragSource_ == DropPlace::mother) dragged = motherBox_->person();
  if (dragSource_ == DropPlace::none || dragged == 0) return;
  draggedPerson_ = dragged;
  dragging_ = true;

  const QWidget* source = control(static_cast<int>(dragSource_));
  const Person* person = linkedPerson(database_, dragged);
  dragImage_->setText(person ? toQString(person->name()) : QString());
  dragImage_->adjustSize();
  // Keeps the grip where the name was pressed: the image starts 5 pixels inside the source's left
  // edge. Pressed 45 pixels from that edge, x is 40. If the name is only 30 pixels wide, the
  // pointer would lie beyond it, so x becomes 15, its middle.
  hotspot_ =
      QPoint(pressPoint.x() - source->mapTo(this, QPoint(0, 0)).x() - 5, dragImage_->height() / 2);
  if (dragImage_->width() < hotspot_.x()) hotspot_.setX(dragImage_->width() / 2);
  dragImage_->move(pressPoint - hotspot_);
  dragImage_->raise();
  dragImage_->show();
  // From here until endDrag, moves, releases and keys reach eventFilter whichever widget they are
  // meant for, and the grab keeps mouse events coming when the pointer leaves the window. The
  // filter, the grab and the cursor are each undone once in endDrag, so a drag must not be started
  // twice.
  qApp->installEventFilter(this);
  grabMouse();
  QApplication::setOverrideCursor(Qt::ForbiddenCursor);
}

// Moves the image and shows by the cursor whether the place below takes the drop. This is display
// only: on release endDrag passes the place on, and performDrop has the last word.
void FamilyEditor::moveDrag(QPoint globalPoint) {
  const QPoint point = mapFromGlobal(globalPoint);
  dragImage_->move(point - hotspot_);
  const std::vector<DropPlace> allowed = allowedTargets(state_, dragSource_);
  const DropPlace target = placeAt(point);
  // The person shown cannot become their own relative, so a drag from the person box keeps the
  // forbidden cursor throughout.
  const bool accepted = draggedPerson_ != state_.editorPerson &&
                        std::find(allowed.begin(), allowed.end(), target) != allowed.end();
  // Replaces the cursor set in startDrag. Setting a new override at each move would stack them,
  // and the single restore in endDrag would uncover only the one before.
  QApplication::changeOverrideCursor(accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

// Ends the drag completely before dropping. performDrop is given the prompts and may ask
// something; with dragging_ still set, eventFilter would swallow the keys and the mouse release
// meant for the answer. When dropIt is false globalPoint is not used, so callers may pass an empty
// one.
void FamilyEditor::endDrag(QPoint globalPoint, bool dropIt) {
  dragging_ = false;
  dragImage_->hide();
  qApp->removeEventFilter(this);
  releaseMouse();
  QApplication::restoreOverrideCursor();
  const DropPlace target = dropIt ? placeAt(mapFromGlobal(globalPoint)) : DropPlace::none;
  if (target != DropPlace::none) drop(draggedPerson_, dragSource_, target);
}

// Has two roles: during a drag it sees the events of the whole application, otherwise those of the
// lists it was installed on in the constructor. The drag test must come first, so that Enter or
// the menu key cannot change links halfway through a drag.
bool FamilyEditor::eventFilter(QObject* watched, QEvent* event) {
  if (dragging_) {
    switch (event->type()) {
      case QEvent::MouseMove:
        moveDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
      case QEvent::MouseButtonRelease:
        // Releasing another button neither ends the drag nor gets through, so a right click cannot
        // switch the parents meanwhile.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        endDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), true);
        return true;
      case QEvent::KeyPress:
        // Escape gives the drag up; other keys are swallowed without effect.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) endDrag({}, false);
        return true;
      default:
        return DialogWindow3D::eventFilter(watched, event);
    }
  }
  // Enter does what dragging the row onto the person box does. It is consumed even with no row
  // selected, so it does not go on to the list.
  if (watched == allPersons_ && isEnter(event)) {
    if (const Person* person = allPersons_->selectedPerson()) {
      drop(person->number(), DropPlace::allPersons, DropPlace::person);
    }
    return true;
  }
  if ((watched == children_ || watched == spouses_) && isEnter(event)) {
    auto* list = static_cast<RelativeList*>(watched);
    if (const std::optional<RelativeRow> row = list->selectedRow()) {
      drop(row->person, list == children_ ? DropPlace::children : DropPlace::spouses,
           DropPlace::person);
    }
    return true;
  }
  if (isKeyboardMenu(event)) {
    if (watched == allPersons_) listMenu();
    if (watched == children_) relativeMenu(*children_, DropPlace::children);
    if (watched == spouses_) relativeMenu(*spouses_, DropPlace::spouses);
    return true;
  }
  return DialogWindow3D::eventFilter(watched, event);
}

// Persons may have been entered, renamed or deleted in the person dialog meanwhile.
bool FamilyEditor::event(QEvent* event) {
  // During a drag the lists keep their rows; they are read again at the next activation.
  if (event->type() == QEvent::WindowActivate && !dragging_) {
    allPersons_->rebuild();
    if (state_.personLoaded) refresh();
  }
  return DialogWindow3D::event(event);
}

void FamilyEditor::mousePressEvent(QMouseEvent* event) {
  // 0 means that the number is not known yet; startDrag takes it from the box pressed.
  if (event->button() == Qt::LeftButton) startDrag(0, event->position().toPoint());
  DialogWindow3D::mousePressEvent(event);
}

void FamilyEditor::mouseReleaseEvent(QMouseEvent* event) {
  const DropPlace place = placeAt(event->position().toPoint());
  if (event->button() == Qt::RightButton && state_.personLoaded &&
      (place == DropPlace::father || place == DropPlace::mother)) {
    // One flag serves both parents, so a right click on either box switches both.
    state_.adoptiveView = !state_.adoptiveView;
    refresh();
  }
  DialogWindow3D::mouseReleaseEvent(event);
}

// direction is 1 for up and 2 for down, as relativeMenu passes it. The new order is written to the
// database first, and refresh() then reads it back into the list.
void FamilyEditor::moveRow(RelativeList& list, int direction) {
  const std::optional<RelativeRow> row = list.selectedRow();
  if (!row) {
    prompts_.showMessage(8, true);
    return;
  }
  if (&list == children_)
    moveChildRow(database_, *row, direction);
  else
    moveSpouseRow(database_, state_, *row, direction);
  refresh();
}

void FamilyEditor::command(int id, int detail) {
  switch (id) {
    case kExit:
      close();
      break;
    case kMarriageData:
      openMarriageData();
      break;
    case kPrint:
      print();
      break;
    case kHelp:
      fields_.help.showTopic(kHelpContext, this);
      break;
    default:
      DialogWindow3D::command(id, detail);
  }
}

// The family group of the person shown, over this window; nothing while a printout
// window is open.
void FamilyEditor::print() {
  if (printouts_ == nullptr || printouts_->windowOpen() || !state_.personLoaded) return;
  const Person* person = database_.persons.personByNumber(state_.editorPerson);
  // The number in state_ can outlast its person, who may have been deleted in the person dialog.
  if (person == nullptr || !person->isInUse()) return;
  // The job must be filled before the printout window opens.
  setFamilyGroupPrintout(printouts_->job, *person, fields_.profile, fields_.today);
  printouts_->openWindow(this);
}

void FamilyEditor::openMarriageData() {
  std::optional<RelativeRow> row = spouses_->selectedRow();
  // With a single spouse no selection is needed. With two or more and none selected, row stays
  // empty and message 9 appears.
  if (!row && spouses_->rows().size() == 1) row = spouses_->rows().front();
  const Person* person = linkedPerson(database_, state_.editorPerson);
  // A missing row, person or family all give null here and lead to the same message. row->marriage
  // picks which of the person's marriages is meant.
  Family* family = row && person && state_.personLoaded
                       ? linkedFamily(database_, person->marriage(row->marriage))
                       : nullptr;
  if (family) {
    MarriageDialog(this, database_, *family, fields_).exec();
  } else {
    prompts_.showMessage(kChooseSpouseMessage, true);
  }
  control(kSearch)->setFocus();
}

// Searches what the window shows, so refresh() must have run since the last change. With the
// adoptive parents in view, it is they who are found in the boxes. The first match wins: father,
// mother, children, then spouses. person must not be 0, which an empty box would match.
DropPlace FamilyEditor::linkSource(std::int16_t person) const {
  if (person == fatherBox_->person()) return DropPlace::father;
  if (person == motherBox_->person()) return DropPlace::mother;
  for (RelativeList* list : {children_, spouses_}) {
    for (const RelativeRow& row : list->rows()) {
      if (row.person == person) return list == children_ ? DropPlace::children : DropPlace::spouses;
    }
  }
  return DropPlace::none;
}

// The keyboard's way to every drop from the list of all persons.
void FamilyEditor::listMenu() {
  const Person* person = allPersons_->selectedPerson();
  const std::int16_t dragged = person ? person->number() : 0;
  const bool someoneElse = person && dragged != state_.editorPerson;
  const std::vector<DropPlace> allowed =
      someoneElse ? allowedTargets(state_, DropPlace::allPersons) : std::vector<DropPlace>{};
  // Removing a link is a drag from the place where the person is shown back to the list of all
  // persons, so that place is needed as the source.
  const DropPlace linked =
      someoneElse && state_.personLoaded ? linkSource(dragged) : DropPlace::none;

  QMenu menu(this);
  addDrop(menu, QStringLiteral("Make &child"), DropPlace::children, allowed);
  addDrop(menu, QStringLiteral("Make &spouse"), DropPlace::spouses, allowed);
  addDrop(menu, QStringLiteral("Make &father"), DropPlace::father, allowed);
  addDrop(menu, QStringLiteral("Make &mother"), DropPlace::mother, allowed);
  QAction* remove = menu.addAction(QStringLiteral("&Remove link"));
  remove->setEnabled(linked != DropPlace::none);
  menu.addSeparator();
  QAction* adoptive = menu.addAction(QStringLiteral("&Adoptive parents"));
  adoptive->setCheckable(true);
  adoptive->setChecked(state_.adoptiveView);
  adoptive->setEnabled(state_.personLoaded);
  QAction* sort = menu.addAction(QStringLiteral("S&ort order..."));

  // A menu opened by key has no pointer position to go by, so it appears below the current row.
  const QRect row = allPersons_->visualRect(allPersons_->currentIndex());
  QAction* chosen = menu.exec(allPersons_->viewport()->mapToGlobal(row.bottomLeft()));
  // Null when the menu was closed without a choice.
  if (!chosen) return;
  if (chosen == remove) {
    drop(dragged, linked, DropPlace::allPersons);
  } else if (chosen == adoptive) {
    state_.adoptiveView = !state_.adoptiveView;
    refresh();
  } else if (chosen == sort) {
    if (const std::optional<ListMode> mode = runSortMenu(*allPersons_, kListBoxSortCommands)) {
      // The new mode takes effect in the rows only with the rebuild that follows.
      allPersons_->setListMode(*mode);
      allPersons_->rebuild();
    }
  } else {
    // Only the four "Make" items are left here, and each carries its target. An item added without
    // one must be handled above, or its empty data would be read as place 0.
    drop(dragged, DropPlace::allPersons, static_cast<DropPlace>(chosen->data().toInt()));
  }
}

// The keyboard's way to the drops and moves of a spouse or child row.
void FamilyEditor::relativeMenu(RelativeList& list, DropPlace source) {
  const std::optional<RelativeRow> row = list.selectedRow();
  // Without a selected row both drops are disabled, but the two moves stay enabled; choosing one
  // makes moveRow show message 8.
  const std::vector<DropPlace> allowed =
      row ? allowedTargets(state_, source) : std::vector<DropPlace>{};
  QMenu menu(this);
  addDrop(menu, QStringLiteral("&Show this person"), DropPlace::person, allowed);
  addDrop(menu, QStringLiteral("&Remove link"), DropPlace::allPersons, allowed);
  menu.addSeparator();
  QAction* up = menu.addAction(uiText(117));
  QAction* down = menu.addAction(uiText(118));
  const QRect rect = list.visualRect(list.currentIndex());
  QAction* chosen = menu.exec(list.viewport()->mapToGlobal(rect.bottomLeft()));
  if (!chosen) return;
  if (chosen == up || chosen == down) {
    moveRow(list, chosen == up ? 1 : 2);
  } else if (row) {
    drop(row->person, source, static_cast<DropPlace>(chosen->data().toInt()));
  }
}

void FamilyEditor::closeEvent(QCloseEvent* event) {
  // The override cursor and the event filter belong to the application, not to this window, so a
  // drag still running must be ended before the window goes.
  if (dragging_) endDrag({}, false);
  if (state_.personLoaded) emit showPerson(state_.editorPerson);
  DialogWindow3D::closeEvent(event);
}

}  // namespace kinvela
