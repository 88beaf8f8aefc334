/*
 * Edits one person at a time, on five pages below a pick list of the persons in use. The person
 * shown is either newPerson_, held here until storing appends it to the database, or the
 * database's person shownNumber_; personShown_ tells whether the fields belong to anybody.
 * Buttons, the pick list and the family editor lead to command, which stores the typed fields
 * before it shows another person, opens the family editor, prints or exits. A blank name can
 * refuse the store, and the dialog then stays as it is. Reference items and edited texts go
 * straight into the person.
 */
#include "gui/editing/PersonDialog.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>

#include "core/database/Database.h"
#include "core/editing/PersonEditing.h"
#include "gui/editing/FamilyEditor.h"
#include "gui/editing/MultiLineEdit.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/editing/PersonDataErrorDialog.h"
#include "gui/editing/PersonDialogPages.h"
#include "gui/editing/SourceDialog.h"
#include "gui/editing/TextEditorDialog.h"
#include "gui/look/Check3D.h"
#include "gui/look/ColourBox.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/printouts/PersonPrintouts.h"
#include "gui/printouts/Printouts.h"
#include "gui/refmaterial/DescriptionDialog.h"
#include "gui/refmaterial/ObjectMaking.h"
#include "gui/refmaterial/ReferenceViewer.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/FieldEdit.h"

namespace kinvela {

namespace {

constexpr int kNoPersonSelected = 126;  // "No person selected"
constexpr int kNewPersonCaption = 127;  // "New person"
constexpr int kEraseQuestion = 128;     // "Do you want to erase ?"
constexpr int kEraseCaption = 129;      // "Erasure !"
constexpr int kEditCaption = 86;        // "Description"

constexpr FieldCode kNameField = 1;
constexpr FieldCode kAddressField = 17;
constexpr FieldCode kNotesField = 18;

// Pages count from 1, so page n is pages_[n - 1] and kPageButtons[n - 1].
constexpr int kAddressPageNumber = 3;
constexpr int kNotesPageNumber = 4;

struct PageButton {
  int id;
  const char* text;
};
// In the order of pages_: the place of a button here decides which page it opens.
constexpr std::array<PageButton, PersonDialog::kPageCount> kPageButtons = {{
    {PersonDialog::kDataPage1, "Data-&1"},
    {PersonDialog::kDataPage2, "Data-&2"},
    {PersonDialog::kAddressPage, "&Addr."},
    {PersonDialog::kNotesPage, "No&tes"},
    {PersonDialog::kRefPage, "&Ref.m."},
}};

// Where the pages lie, in the dialog's units.
constexpr QPoint kPagePosition{6, 138};

// The page a button id opens, or 0 when id is no page button, which lets command use the result as
// a condition. kDataPage2 is entry 1, so it gives page 2.
int pageOf(int id) {
  for (std::size_t i = 0; i < kPageButtons.size(); ++i) {
    if (kPageButtons[i].id == id) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

// The dialog's fields as the store reads them.
class PersonDialog::TypedFields : public PersonFields {
 public:
  explicit TypedFields(const PersonDialog& dialog) : dialog_(dialog) {}

  // Only the address and the notes have a MultiLineEdit; textField gives nullptr for the other
  // codes, and those go on to edit.
  bool isModified(FieldCode code) const override {
    if (MultiLineEdit* text = textField(code)) return text->isModified();
    return edit(code)->isModified();
  }
  std::string text(FieldCode code) override {
    if (MultiLineEdit* text = textField(code)) return text->text1252();
    return edit(code)->getText();
  }
  bool male() const override { return dialog_.maleCheck_->getCheck() == 1; }

 private:
  MultiLineEdit* textField(FieldCode code) const {
    if (code == kAddressField) return dialog_.addressPage()->text();
    if (code == kNotesField) return dialog_.notesPage()->text();
    return nullptr;
  }
  // 1 the name, 2-9 date and place of the events by turns, 10-15 the second page.
  FieldEdit* edit(FieldCode code) const {
    if (code == kNameField) return dialog_.nameEdit_;
    if (code <= 9) {
      PersonEventsPage& events = *dialog_.eventsPage();
      // Even codes are dates and odd ones places, and the integer division gives the event: 2 and
      // 3 are date and place of event 1, 8 and 9 those of event 4.
      return code % 2 == 0 ? events.dateField(code / 2) : events.placeField(code / 2);
    }
    // Codes 10 to 15 become fields 1 to 6, the reverse of the 9 + i in showPerson.
    return dialog_.otherPage()->field(code - 9);
  }

  const PersonDialog& dialog_;
};

PersonDialog::PersonDialog(QWidget* owner, Database& database, FieldContext& fields,
                           Prompts& prompts, std::int16_t& lastPickedRow, Printouts* printouts)
    : Dialog3D(owner, QStringLiteral("PERSON_DATA2"), QStringLiteral("Person Data"),
               QSize(300, 238)),
      database_(database),
      fields_(fields),
      prompts_(prompts),
      printouts_(printouts),
      pickContext_{database, fields.profile, fields.today, lastPickedRow},
      refContext_{fields.dialogs, fields.help, database} {
  setHelpContext(*this, kHelpTopic);
  personCombo_ = place(new PersonComboBox(pickContext_, PickFilter::inUse, this), kPersonCombo,
                       QRect(6, 6, 204, 84));
  // A double click does the same as "Show". The number in the signal is not used, since
  // showChosenPerson asks the pick list for its selected row.
  connect(personCombo_, &PersonComboBox::personChosen, this, [this] { command(kPersonCombo); });
  addButton(kShow, QStringLiteral("&Show"), QRect(218, 6, 76, 14));
  addButton(kNew, QStringLiteral("&New"), QRect(218, 24, 76, 14));
  addButton(kExit, QStringLiteral("&Exit"), QRect(218, 58, 76, 14));
  addButton(kHelp, QStringLiteral("&Help"), QRect(218, 76, 76, 14));

  addStatic(-1, QStringLiteral("Name :"), QRect(6, 100, 26, 9));
  nameEdit_ = place(new FieldEdit(fields_, static_cast<int>(kMaxPersonFieldText), this), kNameEdit,
                    QRect(34, 98, 176, 12));
  maleCheck_ = addCheck(kMaleCheck, QStringLiteral("Male"), QRect(218, 98, 40, 12));

  for (std::size_t i = 0; i < kPageButtons.size(); ++i) {
    // Buttons 44 wide at steps of 48 leave gaps of 4: x is 6, 54, 102, 150 and 198. Each indicator
    // has the x and width of its button and lies just under it.
    const int x = 6 + 48 * static_cast<int>(i);
    addButton(kPageButtons[i].id, QString::fromLatin1(kPageButtons[i].text), QRect(x, 116, 44, 14));
    pageIndicator_[i] = addColourBox(kFirstIndicator + static_cast<int>(i), QRect(x, 131, 44, 4));
  }

  // The order is fixed: showPage indexes this array by page number, and eventsPage to refPage cast
  // its entries without a check.
  pages_ = {new PersonEventsPage(this, *this, fields_),
            new PersonOtherPage(this, *this, fields_, fields_.profile),
            new PersonTextPage(this, *this, QStringLiteral("Address :")),
            new PersonTextPage(this, *this, QStringLiteral("Notes :")),
            new PersonRefPage(this, *this)};
  // All pages lie on the same spot and start hidden; showPage makes one of them visible.
  const QPoint pagePosition = fromDialogUnits(QRect(kPagePosition, QSize(1, 1))).topLeft();
  for (PersonPage* page : pages_) {
    page->move(pagePosition);
    page->hide();
  }

  addButton(kFamily, QStringLiteral("&Family"), QRect(6, 218, 50, 14));
  addButton(kDelete, QStringLiteral("Delete"), QRect(62, 218, 50, 14));
  addButton(kPrint, QStringLiteral("&Print..."), QRect(118, 218, 50, 14));
  addButton(kOk, QStringLiteral("&Ok"), QRect(244, 218, 50, 14));

  connect(refPage(), &PersonRefPage::commanded, this, &PersonDialog::refCommand);
  // What the clipboard holds decides whether a reference item can be made from it, so the buttons
  // follow each change, including those made by other programs.
  connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
          [this] { refreshRefButtons(); });

  showPage(1);
  clearDialog();
  personCombo_->rebuild();
}

PersonDialog::~PersonDialog() = default;

PersonEventsPage* PersonDialog::eventsPage() const {
  return static_cast<PersonEventsPage*>(pages_[0]);
}
PersonOtherPage* PersonDialog::otherPage() const {
  return static_cast<PersonOtherPage*>(pages_[1]);
}
PersonTextPage* PersonDialog::addressPage() const {
  return static_cast<PersonTextPage*>(pages_[2]);
}
PersonTextPage* PersonDialog::notesPage() const { return static_cast<PersonTextPage*>(pages_[3]); }
PersonRefPage* PersonDialog::refPage() const { return static_cast<PersonRefPage*>(pages_[4]); }

// newPerson_ goes first, so it must be reset before shownNumber_ counts. The result can point into
// newPerson_ and must not be used after a reset. It does not look at personShown_: after
// clearDialog it can still give the last person, so callers that need a shown one test the flag
// too.
Person* PersonDialog::currentPerson() {
  if (newPerson_) return &*newPerson_;
  return database_.persons.personByNumber(shownNumber_);
}

const Person* PersonDialog::shownPerson() const {
  if (!personShown_) return nullptr;
  if (newPerson_) return &*newPerson_;
  return database_.persons.personByNumber(shownNumber_);
}

// The address and notes fields are not touched here; with no person, the disabled page buttons
// keep the user away from them.
void PersonDialog::enableFields(bool on) {
  for (int event = 1; event <= Person::kEventCount; ++event) {
    eventsPage()->dateField(event)->setEnabled(on);
    eventsPage()->placeField(event)->setEnabled(on);
    eventsPage()->control(PersonEventsPage::kFirstSource + event - 1)->setEnabled(on);
  }
  for (int i = 1; i <= 6; ++i) otherPage()->field(i)->setEnabled(on);
  // Needs a control for every id from kDataPage1 to kOk, so a new id in that range must get one.
  // "Print" stays disabled when the dialog was made without printouts.
  for (int id = kDataPage1; id <= kOk; ++id) control(id)->setEnabled(on && (id != kPrint || printouts_ != nullptr));
  nameEdit_->setEnabled(on);
}

// Empties the fields without storing them, so callers that want the typed text kept call
// storePerson first. newPerson_ and shownNumber_ stay as they are; with personShown_ false,
// storePerson passes on no person.
void PersonDialog::clearDialog() {
  setWindowTitle(uiText(kNoPersonSelected));
  maleCheck_->uncheck();
  nameEdit_->setText1252("");
  for (int event = 1; event <= Person::kEventCount; ++event) {
    eventsPage()->dateField(event)->setText1252("");
    eventsPage()->placeField(event)->setText1252("");
  }
  for (int i = 1; i <= 6; ++i) otherPage()->field(i)->setText1252("");
  addressPage()->text()->setText1252("");
  notesPage()->text()->setText1252("");
  refPage()->clear();
  enableFields(false);
  // Must come before refreshRefButtons, which reads it.
  personShown_ = false;
  setAcceptDrops(false);
  refreshRefButtons();
  personCombo_->setFocus();
}

// Shows currentPerson(), which must exist: callers set newPerson_ or shownNumber_ first.
// Everything is cleared beforehand, so nothing of the previous person remains in the fields.
void PersonDialog::showPerson() {
  clearDialog();
  const Person& person = *currentPerson();
  setWindowTitle(person.name().empty()
                     ? uiText(kNewPersonCaption)
                     : toQString(person.name() + " (" + person.numberText() + ")"));
  maleCheck_->setCheck(person.isMale() ? 1 : 0);
  nameEdit_->setText1252(person.name());
  for (int event = 1; event <= Person::kEventCount; ++event) {
    eventsPage()->dateField(event)->setText1252(person.event(event)->date());
    eventsPage()->placeField(event)->setText1252(person.event(event)->place());
  }
  for (int i = 1; i <= 6; ++i) otherPage()->field(i)->setText1252(person.fieldText(9 + i, false));
  addressPage()->text()->setText1252(person.textSlot(Person::kAddressSlot));
  notesPage()->text()->setText1252(person.textSlot(Person::kNotesSlot));
  refPage()->fill(person);
  enableFields(true);
  personShown_ = true;
  setAcceptDrops(true);
  refreshRefButtons();
  showPage(1);
}

void PersonDialog::refCommand(int id) {
  switch (id) {
    case PersonRefPage::kList:
      refreshRefButtons();
      break;
    case PersonRefPage::kNew:
      // Mode 0 means that the clipboard has nothing to make an item from, the same test that
      // refreshRefButtons uses.
      if (const int mode = clipboardMode(QGuiApplication::clipboard()->mimeData())) {
        addRefItem([&](const Person& person) {
          return createRefItem(this, person, mode, {}, refContext_);
        });
      }
      break;
    case PersonRefPage::kShow:
      showSelectedRefItem();
      break;
    case PersonRefPage::kEdit:
      editSelectedRefItem();
      break;
    case PersonRefPage::kDelete:
      deleteSelectedRefItem();
      break;
    case PersonRefPage::kAddFile:
      addRefItemFromChosenFile();
      break;
    default:
      break;
  }
}

void PersonDialog::refreshRefButtons() {
  refPage()->enableButtons(clipboardMode(QGuiApplication::clipboard()->mimeData()) != 0,
                           personShown_);
}

// Reference items can be added only to a shown person in a database that has a file name; without
// the name the user gets the help topic about it instead.
bool PersonDialog::mayAddRefItem() {
  if (!personShown_ || !currentPerson()) return false;
  if (database_.hasFileName) return true;
  fields_.help.showTopic(kNoFileNameHelpTopic, this);
  return false;
}

// Common path of all new reference items; create makes the item and gives nothing when there is
// none to add.
void PersonDialog::addRefItem(const std::function<std::optional<RefItem>(const Person&)>& create) {
  if (!mayAddRefItem()) return;
  Person* person = currentPerson();
  // Raised before create runs, so that create sees the person with the new count. It stays raised
  // when create gives nothing.
  person->increaseRefCounter();
  const auto item = create(*person);
  if (!item) return;
  person->refItems().push_back(*item);
  refItemsChanged();
}

void PersonDialog::addRefItemFromChosenFile() {
  // Asked here as well as in addRefItem, so that the user does not choose a file that could not be
  // added.
  if (!mayAddRefItem()) return;
  const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Add file"));
  if (file.isEmpty()) return;
  addRefItem(
      [&](const Person& person) { return createRefItemFromFile(this, person, file, refContext_); });
}

// The item of the selected row, or nullptr with no person shown, no row selected or a row past the
// end. It points into the person's own list, so it must not be used after an item is added or
// removed.
RefItem* PersonDialog::selectedRefItem() {
  Person* person = currentPerson();
  const int row = refPage()->selectedItem();
  if (!personShown_ || !person || row < 0 || row >= person->refItemCount()) return nullptr;
  return &person->refItems()[static_cast<std::size_t>(row)];
}

void PersonDialog::showSelectedRefItem() {
  if (const RefItem* item = selectedRefItem()) showRefItem(this, *item, refContext_);
}

void PersonDialog::editSelectedRefItem() {
  RefItem* item = selectedRefItem();
  if (!item) return;
  const auto text = askDescription(this, uiText(kEditCaption), toQString(item->description));
  if (!text) return;
  // Cut before the conversion, so kMaxLength counts characters of the typed text. A cancelled
  // question returned above and leaves the old description.
  item->description = toWindows1252(text->left(DescriptionDialog::kMaxLength));
  refItemsChanged();
}

void PersonDialog::deleteSelectedRefItem() {
  const RefItem* item = selectedRefItem();
  if (!item) return;
  // The viewers and the object file go first because both steps read the item, which the erase
  // below destroys. The row is also still the right one there, as the list is refilled only in
  // refItemsChanged.
  discardViewersOf(*item);
  deleteObjectFile(*item, database_.fileName);
  auto& items = currentPerson()->refItems();
  items.erase(items.begin() + refPage()->selectedItem());
  refItemsChanged();
}

void PersonDialog::discardViewersOf(const RefItem& item) {
  // Viewers opened from this dialog are found as its children and matched by object name, so
  // several viewers of one item are all discarded.
  for (ReferenceViewer* viewer : findChildren<ReferenceViewer*>()) {
    if (viewer->item().objectName == item.objectName) viewer->discard();
  }
}

// To be called after each change of the person's items: the rows of the list must match refItems,
// because selectedRefItem uses the row as an index.
void PersonDialog::refItemsChanged() {
  database_.databaseChanged = true;
  refPage()->fill(*currentPerson());
  refreshRefButtons();
}

void PersonDialog::dragEnterEvent(QDragEnterEvent* event) {
  if (personShown_ && !localFiles(event->mimeData()->urls()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void PersonDialog::dropEvent(QDropEvent* event) {
  const QList<QString> files = localFiles(event->mimeData()->urls());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // The drop is already accepted here, but addRefItem can still refuse it when the database has no
  // file name.
  addRefItem([&](const Person& person) {
    return createRefItem(this, person, refMode::dropped, files, refContext_);
  });
}

// page runs from 1 to 5, and currentPage_ must already be in that range because both index the
// arrays. Switching off before switching on keeps the indicator lit when page is the current one;
// for the same reason the old page is hidden only if it differs.
void PersonDialog::showPage(int page) {
  pageIndicator_[static_cast<std::size_t>(currentPage_ - 1)]->setOn(false);
  pageIndicator_[static_cast<std::size_t>(page - 1)]->setOn(true);
  if (page != currentPage_) pages_[static_cast<std::size_t>(currentPage_ - 1)]->hide();
  PersonPage& shown = *pages_[static_cast<std::size_t>(page - 1)];
  const bool wasVisible = shown.isVisible();
  shown.show();
  // Showing a page focuses its second control; one already shown is focused the same way.
  const auto controls = shown.controlsInOrder();
  if (wasVisible && controls.size() >= 2) controls[1]->setFocus(Qt::OtherFocusReason);
  currentPage_ = page;
}

// False only when the name is blank and the user chooses to correct it; callers must then leave
// the dialog as it is. True can also mean that the person was deleted, so callers that go on with
// the person must look it up again.
bool PersonDialog::storePerson() {
  TypedFields typed(*this);
  const PersonStore store = kinvela::storePerson(database_, fields_.profile, prompts_,
                                                 personShown_ ? currentPerson() : nullptr, typed);
  if (store.outcome == StoreOutcome::blankName) {
    PersonDataErrorDialog error(this);
    // Any result but kOk deletes, Escape included.
    if (error.exec() == PersonDataErrorDialog::kOk) return false;
    deleteShownPerson();
    return true;
  }
  // The database now has the person, so the dialog changes over to it by number. The number is
  // read before the reset destroys newPerson_.
  if (store.appended) {
    shownNumber_ = newPerson_->number();
    newPerson_.reset();
  }
  // The pick list shows names, so a changed one needs a rebuild.
  if (store.nameModified) {
    personCombo_->rebuild();
    personCombo_->setFocus();
  }
  return true;
}

void PersonDialog::deleteShownPerson() {
  if (Person* person = currentPerson()) {
    // Done before deletePerson, while the person's items can still be read.
    for (const RefItem& item : person->refItems()) discardViewersOf(item);
    deletePerson(database_, *person);
  }
  // Both are reset so that currentPerson no longer leads to the deleted person.
  newPerson_.reset();
  shownNumber_ = 0;
  clearDialog();
  database_.databaseChanged = true;
  personCombo_->rebuild();
  personCombo_->setFocus();
  showPage(1);
}

// False when the store was refused or no row is selected; the previous person then stays in the
// fields.
bool PersonDialog::showChosenPerson() {
  if (!storePerson()) return false;
  // Picked after storing, because a changed name rebuilds the list.
  const Person* chosen = personCombo_->pickPerson(fields_.dialogs);
  if (!chosen) return false;
  // Without this currentPerson would go on giving the new person instead of the chosen one.
  newPerson_.reset();
  shownNumber_ = chosen->number();
  showPerson();
  return true;
}

void PersonDialog::newPerson() {
  if (storePerson()) {
    // Kept outside the database until storePerson reports it as appended. shownNumber_ 0 goes with
    // it, as newPerson_ is what currentPerson finds.
    newPerson_ = kinvela::newPerson(database_);
    shownNumber_ = 0;
    showPerson();
    database_.databaseChanged = true;
  }
  // Also after a refused store, where the blank name is what has to be corrected.
  nameEdit_->setFocus();
}

void PersonDialog::askToDelete() {
  QMessageBox question(QMessageBox::Question, uiText(kEraseCaption), uiText(kEraseQuestion),
                       QMessageBox::Yes | QMessageBox::No, this);
  if (question.exec() == QMessageBox::Yes) deleteShownPerson();
}

void PersonDialog::editSource(int event) {
  SourceDialog source(this, currentPerson()->event(event), database_.databaseChanged);
  source.exec();
}

void PersonDialog::editText(int page) {
  const int slot = page == kAddressPageNumber ? Person::kAddressSlot : Person::kNotesSlot;
  Person& person = *currentPerson();
  auto& textPage = *static_cast<PersonTextPage*>(pages_[static_cast<std::size_t>(page - 1)]);
  MultiLineEdit& field = *textPage.text();
  // The editor goes on with what was typed on the page, which would be lost if the
  // page were reloaded from the stored text.
  if (field.isModified()) {
    person.setTextSlot(slot, field.text1252());
    database_.databaseChanged = true;
  }
  TextEditorDialog editor(this, person, slot, database_.databaseChanged);
  editor.exec();
  // Shows what the editor left in the person and makes the field unmodified, so a later store does
  // not see it as typed text.
  field.setText1252(person.textSlot(slot));
}

// Modeless beside the dialog, for the person just stored; a person the store refused is
// not in the lists yet, so the editor does not open.
void PersonDialog::openFamilyEditor() {
  if (!storePerson()) return;
  const Person* person = currentPerson();
  // Compares the objects, not just the numbers: newPerson_ is a separate object and never equals
  // the database's person. No person at all is possible too, when the store ended in a deletion.
  if (!person || database_.persons.personByNumber(person->number()) != person) return;
  auto* editor = new FamilyEditor(this, database_, prompts_, fields_, pickContext_.lastPickedRow,
                                  person->number(), printouts_);
  connect(editor, &FamilyEditor::showPerson, this,
          [this](int number) { command(kShowPersonCommand, number); });
}

// The data sheet of the person just stored, over this dialog; nothing while a printout
// window is open.
void PersonDialog::print() {
  // The store comes last, so nothing is stored when there is no printing to do.
  if (printouts_ == nullptr || printouts_->windowOpen() || !storePerson()) return;
  const Person* person = currentPerson();
  // personShown_ is tested only after the store, which may have deleted the person and emptied the
  // dialog.
  if (!personShown_ || !person || database_.persons.personByNumber(person->number()) != person) return;
  setPersonSheetPrintout(printouts_->job, *person, fields_.profile, fields_.today);
  printouts_->openWindow(this);
}

// Ids that belong to a range are handled first, the single ones in the switch. A source button
// gives its event by its distance from kFirstSource: kFirstSource + 2 edits the source of event 3.
void PersonDialog::command(int id, int detail) {
  if (const int page = pageOf(id)) {
    showPage(page);
  } else if (id >= PersonEventsPage::kFirstSource &&
             id < PersonEventsPage::kFirstSource + Person::kEventCount) {
    if (personShown_) editSource(id - PersonEventsPage::kFirstSource + 1);
  } else if (id == PersonTextPage::kMaxCommand) {
    const bool onTextPage = currentPage_ == kAddressPageNumber || currentPage_ == kNotesPageNumber;
    if (personShown_ && onTextPage) editText(currentPage_);
  } else {
    switch (id) {
      case kPersonCombo:
      case kShow:
        showChosenPerson();
        break;
      case kOk:
        // "Ok" does not close the dialog but empties it for the next person.
        if (storePerson()) clearDialog();
        break;
      case kNew:
        newPerson();
        break;
      case kFamily:
        if (personShown_) openFamilyEditor();
        break;
      case kDelete:
        if (personShown_) askToDelete();
        break;
      case kPrint:
        print();
        break;
      case kExit:
        if (storePerson()) {
          // Tells done that the person is stored, so that it does not store a second time.
          closed_ = true;
          done(kExit);
        }
        break;
      case kHelp:
        fields_.help.showTopic(kHelpTopic, this);
        break;
      case kShowPersonCommand: {
        // The dialog takes typing while the family editor is open beside it.
        const Person* person = database_.persons.personByNumber(detail);
        // The typed fields belong to the person shown so far and are stored before the change; if
        // that is refused, the dialog keeps that person.
        if (person && person->isInUse() && storePerson()) {
          newPerson_.reset();
          shownNumber_ = person->number();
          showPerson();
        }
        break;
      }
      case kToTopCommand:
        raise();
        activateWindow();
        break;
      default:
        break;
    }
  }
}

// Ways of closing other than "Exit" come here with closed_ still false and store first. The answer
// of storePerson is not asked, so the dialog closes even when a blank name was to be corrected.
void PersonDialog::done(int result) {
  if (!closed_) {
    closed_ = true;
    storePerson();
  }
  Dialog3D::done(result);
}

void PersonDialog::keyPressEvent(QKeyEvent* event) {
  const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ShiftModifier));
  switch (event->key()) {
    case Qt::Key_Escape:
      // Escape drops what was typed in the fields and leaves the dialog open; it is not passed on
      // to Dialog3D.
      clearDialog();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter in the pick list's edit field shows the chosen person; if that fails it acts as
      // "Ok", as it does elsewhere or with Alt or Shift. Ctrl is not tested, so Ctrl+Enter, which
      // the multi-line fields leave to the dialog, means "Ok" there.
      if (personCombo_->editField()->hasFocus() && plain) {
        if (!showChosenPerson()) command(kOk);
      } else {
        command(kOk);
      }
      return;
    default:
      Dialog3D::keyPressEvent(event);
  }
}

}  // namespace kinvela
