/*
 * Lets the user choose what a printout shows, about whom and in what order, and starts it. Control
 * ids carry the data: fixed offsets turn a button's id into a kind, an include value, a sort key
 * or an index. Clicks arrive in command, which applies the rules of the chosen kind and greys what
 * that kind does not offer. The ticks live in choices_, a copy of the profile's words, so that a
 * box greyed by one kind gets its tick back under another. OK fills the shared job and opens the
 * window; Exit alone writes the copy back to the profile.
 */
#include "gui/printouts/PrintoutSetupDialog.h"

#include "core/database/Database.h"
#include "core/printouts/PrintSetup.h"
#include "core/printouts/SetupRules.h"
#include "core/shell/Profile.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/Check3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/printouts/Printouts.h"

namespace kinvela {

namespace {

// Marks a control the present choices do not offer. It is never stored as a remembered state and
// never counts as ticked.
constexpr int kGreyState = static_cast<int>(ChoiceState::grey);

// One control of the dialog. The rectangle is x, y, width, height: {17, 27, 98, 11} is 98 wide and
// 11 high at (17, 27).
struct Placed {
  int id;
  const char* text;
  QRect units;
};

// In the order of the dialog's Tab stops.
constexpr Placed kKindRadios[] = {
    {115, "Person index", {17, 17, 88, 11}},
    {111, "Person data in listform", {17, 27, 98, 11}},
    {112, "Person data (1 per. page)", {17, 37, 96, 10}},
    {113, "Person worksheet", {17, 47, 85, 10}},
    {117, "10 blank worksheets", {17, 57, 96, 11}},
    {114, "Missing person data", {17, 67, 92, 11}},
    {116, "Descendantchart", {17, 77, 88, 11}},
    {118, "Family group", {17, 87, 88, 11}},
};

// Boxes 139-141 take the user fields' labels.
constexpr Placed kDataBoxes[] = {
    {145, "Id #", {125, 19, 32, 10}},        {131, "Sex", {125, 29, 45, 11}},
    {148, "Age", {125, 39, 45, 11}},         {132, "Birth", {125, 49, 36, 10}},
    {133, "Christening", {125, 59, 53, 10}}, {134, "Death", {125, 69, 36, 10}},
    {135, "Burial", {125, 79, 51, 10}},      {146, "Sources", {125, 89, 44, 10}},
    {136, "Birthname", {183, 19, 44, 11}},   {137, "Occupation", {183, 29, 46, 10}},
    {138, "Reference", {183, 39, 43, 10}},   {142, "Marriage", {183, 49, 45, 10}},
    {143, "Anc. #", {183, 59, 45, 10}},      {144, "Ref. mat.", {183, 69, 45, 10}},
    {147, "Picture", {183, 79, 44, 10}},     {139, "", {183, 95, 45, 9}},
    {140, "", {183, 104, 46, 9}},            {141, "", {183, 113, 46, 9}},
};

// The id less 150 is the job's sort key: Birthdate, 154, gives 4.
constexpr Placed kSortRadios[] = {
    {151, "First name", {238, 19, 50, 10}}, {152, "Last name", {238, 29, 52, 9}},
    {153, "Reference", {238, 39, 50, 9}},   {154, "Birthdate", {238, 49, 52, 10}},
    {155, "ID #", {238, 59, 52, 10}},
};

constexpr Placed kHeadlineBoxes[] = {
    {161, "Header", {238, 88, 54, 8}},
    {162, "Page number", {238, 102, 55, 9}},
    {163, "Date", {238, 116, 54, 8}},
};

// The id less 120 is the Include value: "Ascendants of :", 122, gives 2.
constexpr Placed kIncludeRadios[] = {
    {121, "1 person :", {9, 139, 72, 11}},
    {122, "Ascendants of :", {9, 150, 76, 11}},
    {123, "Descendants of :", {9, 161, 77, 10}},
    {124, "All persons", {9, 172, 64, 10}},
};

// The same 16 bits read as signed: 65528 - 65536 = -8. Two frames share it, since neither heads a
// radio group.
constexpr int kNoId = -8;  // the frames' id 65528

// Callers take a null rule to mean that no kind is set yet, as with the starting kind_ of 0.
const SetupRule* ruleOf(int kind) { return setupRule(static_cast<ReportKind>(kind)); }

// The list can hold persons that are not in use, so a count above zero would not be enough.
bool hasPersonInUse(const Database& database) {
  for (int i = 0; i < database.persons.count(); ++i) {
    if (database.persons.at(i)->isInUse()) return true;
  }
  return false;
}

}  // namespace

// Builds the controls first, then the groups over them, then the starting state. The profile's
// choices are copied, so ticks changed here stay out of the profile until exitDialog.
PrintoutSetupDialog::PrintoutSetupDialog(QWidget* parent, Printouts& printouts,
                                         std::int16_t& lastPickedRow)
    : Dialog3D(parent, QStringLiteral("LIST_SELECT"), QStringLiteral("Setup of printouts"),
               QSize(302, 195)),
      printouts_(printouts),
      choices_(printouts.profile.printoutChoices) {
  setHelpContext(*this, kHelpTopic);
  addGroupBox(kKindGroup, QStringLiteral(" Printout "), QRect(5, 6, 113, 120));
  for (const Placed& radio : kKindRadios) addRadio(radio.id, QString::fromLatin1(radio.text), radio.units);
  addGroupBox(kNoId, QStringLiteral(" Data in printout"), QRect(122, 6, 109, 120));
  for (const Placed& box : kDataBoxes) addCheck(box.id, QString::fromLatin1(box.text), box.units);
  addGroupBox(kSortGroup, QStringLiteral(" Sort by "), QRect(235, 6, 60, 66));
  for (const Placed& radio : kSortRadios) addRadio(radio.id, QString::fromLatin1(radio.text), radio.units);
  addGroupBox(kNoId, QStringLiteral(" Headline "), QRect(235, 75, 60, 51));
  for (const Placed& box : kHeadlineBoxes) addCheck(box.id, QString::fromLatin1(box.text), box.units);
  addGroupBox(kIncludeGroup, QStringLiteral(" Include "), QRect(5, 127, 226, 63));
  for (const Placed& radio : kIncludeRadios) addRadio(radio.id, QString::fromLatin1(radio.text), radio.units);
  const PickListContext pickContext{printouts.database, printouts.profile, printouts.today,
                                    lastPickedRow};
  combo_ = place(new PersonComboBox(pickContext, PickFilter::inUse, this), kPersonCombo,
                 QRect(85, 135, 141, 53));
  combo_->rebuild();
  addButton(kOk, QStringLiteral("&OK"), QRect(249, 139, 32, 13), true);
  addButton(kExit, QStringLiteral("&Exit"), QRect(249, 155, 32, 13));
  addButton(kHelp, QStringLiteral("&Help"), QRect(249, 171, 32, 13));

  kindGroup_ = new RadioGroup3D(*this, kKindGroup, kFirstKindRadio, kLastKindRadio, this);
  includeGroup_ = new RadioGroup3D(*this, kIncludeGroup, kOnePerson, kAllPersons, this);
  sortGroup_ = new RadioGroup3D(*this, kSortGroup, kFirstSortRadio, kLastSortRadio, this);

  sortGroup_->select(kFirstSortRadio);
  for (int i = 0; i < 3; ++i) {
    control<Check3D>(139 + i)->setText(toQString(printouts.profile.userFieldLabels[static_cast<std::size_t>(i)]));
  }
  // The remembered ticks go in before any group is selected, because the rules set off by a
  // selection read the boxes back into choices_.
  for (int id = kFirstDataBox; id <= kLastDataBox; ++id) restore(id);
  for (int id = kHeaderBox; id <= kDateBox; ++id) restore(id);
  // Selecting notifies command, so this also applies the rules of kind 115 - 109 = 6.
  kindGroup_->select(115);
  // Comes after the kind, whose rules set the include radios themselves and would replace this
  // choice.
  includeGroup_->select(kAllPersons);
}

void PrintoutSetupDialog::open(QWidget* owner, Printouts& printouts, std::int16_t& lastPickedRow) {
  if (!hasPersonInUse(printouts.database)) {
    printouts.dialogs.showMessage(kNoPersonsMessage, true, owner);
    return;
  }
  PrintoutSetupDialog dialog(owner, printouts, lastPickedRow);
  dialog.exec();
}

// While a printout window is open, clicks on a kind or an include button are undone and OK does
// nothing; Exit and Help still work.
void PrintoutSetupDialog::command(int id, int) {
  switch (id) {
    case kKindGroup:
      if (printouts_.windowOpen()) {
        // kind_ still holds the kind from before the click, so kind 6 leads back to radio 115.
        undoClick(*kindGroup_, kind_ + 109);
      } else {
        applyKindRules();
      }
      break;
    case kIncludeGroup:
      if (printouts_.windowOpen()) {
        undoClick(*includeGroup_, includeRadio_);
      } else {
        applyAncestorNumberRule();
      }
      break;
    case kOk:
      // The open window repaints from the same job, so filling it again now would change the
      // sheets on show.
      if (!printouts_.windowOpen()) startPrintout();
      break;
    case kExit: exitDialog(); break;
    case kHelp: printouts_.help.showTopic(kHelpTopic, this); break;
    default: break;
  }
}

int PrintoutSetupDialog::state(int id) const { return control<ThreeStateButton>(id)->getCheck(); }

void PrintoutSetupDialog::setState(int id, int state) { control<ThreeStateButton>(id)->setCheck(state); }

// Words 0-2 keep the headline boxes 161-163, words 3-20 the data boxes 131-148.
std::int16_t& PrintoutSetupDialog::choiceOf(int boxId) {
  const int word = boxId >= kHeaderBox ? boxId - kHeaderBox : boxId - kFirstDataBox + 3;
  return choices_[static_cast<std::size_t>(word)];
}

// A damaged profile's word other than 1 reads as off: a remembered grey would stick.
void PrintoutSetupDialog::restore(int boxId) { setState(boxId, choiceOf(boxId) == 1 ? 1 : 0); }

// Grey comes from the rules and not from the user, so the word keeps the earlier tick for the next
// kind that offers the box.
void PrintoutSetupDialog::remember(int boxId) {
  if (state(boxId) != kGreyState) choiceOf(boxId) = static_cast<std::int16_t>(state(boxId));
}

// Goes by the rule of kind_, so it must run before kind_ takes the new value. Before the first
// kind there is nothing to keep.
void PrintoutSetupDialog::rememberStates() {
  const SetupRule* current = ruleOf(kind_);
  if (current == nullptr) return;
  for (int id = kFirstDataBox; id <= kLastDataBox; ++id) remember(id);
  if (!current->headlineGrey) {
    for (int id = kHeaderBox; id <= kDateBox; ++id) remember(id);
  }
}

// Moves the dialog from the old kind to the selected one: saves the old kind's ticks, switches
// kind_, then sets every radio and box from the new rule. Saving has to come first, as the loops
// below overwrite the boxes.
void PrintoutSetupDialog::applyKindRules() {
  if (ruleOf(kind_) != nullptr) {
    rememberStates();
  } else {
    for (int id = kFirstDataBox; id <= kLastDataBox; ++id) restore(id);
  }
  kind_ = kindGroup_->selected() - 109;
  const SetupRule* rule = ruleOf(kind_);
  if (rule == nullptr) return;

  // The radio turned on last: checking one unchecks the others, but never ungreys them.
  int on = 0;
  // The radio to be turned on is first set to off, which clears any grey left by the previous
  // kind, and is checked after the loop.
  for (int i = 0; i < 4; ++i) {
    const int radioState = static_cast<int>(rule->include[static_cast<std::size_t>(i)]);
    if (radioState == 1) on = kOnePerson + i;
    setState(kOnePerson + i, radioState == 1 ? 0 : radioState);
  }
  if (on != 0) setState(on, 1);

  // The sort order is not remembered: each change of kind goes back to the first radio or greys
  // them all.
  for (int id = kFirstSortRadio; id <= kLastSortRadio; ++id) setState(id, rule->sortGrey ? kGreyState : 0);
  if (!rule->sortGrey) setState(kFirstSortRadio, 1);

  for (int id = kHeaderBox; id <= kDateBox; ++id) {
    if (rule->headlineGrey) {
      setState(id, kGreyState);
    } else {
      restore(id);
    }
  }
  for (int id = kFirstDataBox; id <= kLastDataBox; ++id) {
    // The box's offset is its DataChoice: box 145 asks for choice 14.
    if (rule->offers(static_cast<DataChoice>(id - kFirstDataBox))) {
      restore(id);
    } else {
      setState(id, kGreyState);
    }
  }
  // Must be last: it reads the include radios set above and may grey box 143 again after the loop
  // restored it.
  applyAncestorNumberRule();
}

// A radio of 0 means none was selected before, so there is nothing to go back to.
void PrintoutSetupDialog::undoClick(RadioGroup3D& group, int radio) {
  // Selecting notifies again; by then the button is back and nothing more happens.
  if (radio != 0 && group.selected() != radio) group.select(radio);
}

// Ancestor numbers exist only for the persons an ancestor selection reaches.
void PrintoutSetupDialog::applyAncestorNumberRule() {
  // Kept so that a later click can be undone to this button.
  includeRadio_ = includeGroup_->selected();
  // Saves the tick before the box may turn grey, so that it returns with the next selection that
  // offers it.
  remember(kAncestorNumberBox);
  const auto include = static_cast<Include>(includeGroup_->selected() - 120);
  if (offersAncestorNumber(static_cast<ReportKind>(kind_), include)) {
    restore(kAncestorNumberBox);
  } else {
    setState(kAncestorNumberBox, kGreyState);
  }
}

// Copies the controls into the shared job, finds the person if one is needed, collects the set and
// opens the window. An early return leaves the dialog open, with the choices copied so far already
// in the job.
void PrintoutSetupDialog::startPrintout() {
  PrintJob& job = printouts_.job;
  for (int id = kFirstDataBox; id <= kLastDataBox; ++id) {
    // Only a ticked box counts; grey gives false just as off does. Box 131 is flag 0 and box 148
    // flag 17.
    job.dataFlags[static_cast<std::size_t>(id - kFirstDataBox)] = state(id) == 1;
  }
  job.showHeader = state(kHeaderBox) == 1;
  job.showPageNumber = state(kPageNumberBox) == 1;
  job.showDate = state(kDateBox) == 1;
  // A group whose radios are all grey keeps the value it had.
  if (const int radio = kindGroup_->selected()) job.kind = static_cast<ReportKind>(radio - 109);
  if (const int radio = includeGroup_->selected()) job.include = static_cast<Include>(radio - 120);
  if (const int radio = sortGroup_->selected()) job.sortKey = static_cast<std::int16_t>(radio - 150);
  const bool blank = job.kind == ReportKind::blankWorksheets;
  // These two kinds take no sort order, so 0 replaces whatever the radios gave.
  if (blank || job.kind == ReportKind::descendantChart) job.sortKey = 0;
  // Blank sheets need no person, and neither does a printout of everybody; any other choice needs
  // the one in the combo box.
  if (job.include != Include::allPersons && !blank) {
    const Person* person = combo_->pickPerson(printouts_.dialogs);
    if (person == nullptr) return;
    job.person = person;
  }
  if (!collectPrintSet(job, printouts_.database, printouts_.profile, printouts_.today)) return;
  printouts_.openWindow(this);
}

// The ticks on screen reach choices_ only through rememberStates, so it runs before the copy to
// the profile.
void PrintoutSetupDialog::exitDialog() {
  rememberStates();
  printouts_.profile.printoutChoices = choices_;
  done(kExit);
}

}  // namespace kinvela
