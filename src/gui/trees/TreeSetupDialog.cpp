/*
 * Lets the user choose a person, a tree kind, a destination and the box options, and opens the
 * matching tree or print window. The tick boxes, the profile's treeOptions and options_ hold the
 * same choices: showProfileOptions() fills the boxes from the profile, and readOptions() carries
 * them back. refreshState() ties the groups together, deriving kind_, destination_ and output_ and
 * greying what does not fit the kind. ok() runs it before openWindow(), which relies on output_.
 * Without a printOpener_ the printer destinations and the suns cannot be chosen.
 */
#include "gui/trees/TreeSetupDialog.h"

#include <QLineEdit>
#include <array>

#include "core/database/Person.h"
#include "core/shell/Profile.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/Check3D.h"
#include "gui/look/Edit3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/trees/TreeWindow.h"

namespace kinvela {

namespace {

constexpr int kText = -1;
constexpr int kGenerationsCapacity = 5;

constexpr std::array<const char*, 6> kKindTexts = {"Ascendant-tree",   "Descendant-tree",
                                                   "Combination-tree", "Complete tree",
                                                   "Descendant-sun",   "Ascendant-sun"};
constexpr std::array<const char*, 3> kDestinationTexts = {"Screen", "Printer (poster)",
                                                          "Printer (bookform)"};

// The event fields come in date and place pairs under their event's label.
constexpr std::array<const char*, 4> kEventLabels = {"Birth", "Chr.", "Death", "Burial"};

struct OptionBox {
  int flag;
  const char* text;  // nullptr: the user field's name from the profile
  QRect units;
};
// Flags 2 to 9 belong to the event pairs made in buildOptions(). showProfileOptions() and
// readOptions() look up a box for each flag from 1 to 18, so a flag without a box would break
// both.
constexpr std::array<OptionBox, 10> kOtherOptions = {{
    {10, "Birth name", {244, 58, 64, 10}},
    {11, "Occupation", {244, 70, 64, 10}},
    {12, "Reference", {244, 82, 64, 10}},
    {13, nullptr, {244, 94, 64, 10}},
    {14, nullptr, {244, 106, 64, 10}},
    {15, nullptr, {244, 118, 64, 10}},
    {TreeOptions::kIdNumber, "ID #", {312, 58, 44, 10}},
    {TreeOptions::kSpouse, "Spouse", {312, 70, 44, 10}},
    {TreeOptions::kIndex, "Index", {312, 82, 44, 10}},
    {TreeOptions::kAncestorNumber, "Anc. #", {312, 94, 44, 10}},
}};

constexpr TreeOutput kOutputOfDestination[] = {kToScreen, kToPoster, kToBookForm};

int optionId(int flag) { return TreeSetupDialog::kFirstOption + flag - 1; }
// Flags and kinds count from 1, the arrays from 0: flag 10 is element 9.
std::size_t index(int flag) { return static_cast<std::size_t>(flag - 1); }

}  // namespace

// Accepts plain digits with blanks around them: " 12 " runs through 1 and 1 * 10 + 2 to 12. An
// empty text, a sign or more than five characters gives nullopt. Five digits reach at most 99999,
// so the int cannot overflow before the check against 65535, which refuses 70000 but lets 0
// through.
std::optional<std::uint16_t> parseGenerationLimit(const QString& typed) {
  const QString digits = typed.trimmed();
  if (digits.isEmpty() || digits.size() > kGenerationsCapacity) return std::nullopt;
  int value = 0;
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  if (value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

TreeSetupDialog::TreeSetupDialog(QWidget* owner, const TreeContext& context,
                                 PrintOpener printOpener)
    : Dialog3D(owner, QStringLiteral("TREE_SETUP"), QStringLiteral("Setup of trees"),
               QSize(362, 166)),
      context_(context),
      printOpener_(std::move(printOpener)),
      pickContext_{context.database, context.profile, context.today, context.lastPickedRow} {
  // Tree windows opened from here stay usable beside it; only the main window waits.
  setWindowModality(Qt::WindowModal);
  setHelpContext(*this, kHelpContext);
  combo_ = place(new PersonComboBox(pickContext_, PickFilter::inUse, this), kPersonCombo,
                 QRect(6, 6, 140, 128));
  // Choosing a person in the list does the same as pressing OK.
  connect(combo_, &PersonComboBox::personChosen, this, [this] { command(kOk); });
  buildKinds();
  buildDestinations();
  buildOptions();
  addStatic(kText, QStringLiteral("Max. generations :"), QRect(6, 148, 64, 9));
  addEdit(kGenerations, QRect(72, 146, 24, 12), kGenerationsCapacity)
      ->setText(QStringLiteral("99"));
  addButton(kOk, QStringLiteral("&OK"), QRect(152, 146, 50, 14), true);
  addButton(kExit, QStringLiteral("&Exit"), QRect(206, 146, 50, 14));
  addButton(kHelp, QStringLiteral("&Help"), QRect(306, 146, 50, 14));
  combo_->rebuild();
  combo_->editField()->setFocus();
}

TreeSetupDialog::~TreeSetupDialog() = default;

// The groups are made after the first buttons are checked: checking a kind through its
// group would already run the grey rules, which the dialog starts without.
void TreeSetupDialog::buildKinds() {
  addGroupBox(kKindGroup, QStringLiteral("Tree-type"), QRect(152, 2, 86, 86));
  for (int kind = kAncestorTree; kind <= kAncestorSun; ++kind) {
    Radio3D* radio = addRadio(kFirstKind + kind - 1, QString::fromLatin1(kKindTexts[index(kind)]),
                              QRect(158, 2 + 12 * kind, 76, 10));
    const bool isSun = kind == kDescendantSun || kind == kAncestorSun;
    // The suns exist as printouts and have no screen form, so they depend on printOpener_ like the
    // printer destinations.
    if (isSun) offerOnlyWithPrinting(*radio);
  }
  control<Radio3D>(kFirstKind)->check();
  kindGroup_ = new RadioGroup3D(*this, kKindGroup, kFirstKind, kFirstKind + 5, this);
}

void TreeSetupDialog::buildDestinations() {
  addGroupBox(kDestinationGroup, QStringLiteral("Destination"), QRect(152, 92, 86, 48));
  for (int d = 0; d < 3; ++d) {
    Radio3D* radio =
        addRadio(kScreen + d, QString::fromLatin1(kDestinationTexts[static_cast<std::size_t>(d)]),
                 QRect(158, 102 + 12 * d, 76, 10));
    if (d > 0) offerOnlyWithPrinting(*radio);
  }
  control<Radio3D>(kScreen)->check();
  destinationGroup_ = new RadioGroup3D(*this, kDestinationGroup, kScreen, kBookForm, this);
}

// Until trees can be printed their choices stay grey and out of reach.
void TreeSetupDialog::offerOnlyWithPrinting(Radio3D& radio) {
  // An empty printOpener_ means there is no way to print. State 2 shows the button grey, and
  // disabling it also keeps it from being clicked.
  if (printOpener_) return;
  radio.setCheck(2);
  radio.setEnabled(false);
}

void TreeSetupDialog::buildOptions() {
  for (std::size_t event = 0; event < kEventLabels.size(); ++event) {
    const int y = 6 + 12 * static_cast<int>(event);
    // Each event takes two flags: Birth has 2 for its date and 3 for its place, Burial has 8 and
    // 9.
    const int dateFlag = 2 + 2 * static_cast<int>(event);
    addStatic(kText, QString::fromLatin1(kEventLabels[event]), QRect(244, y, 30, 9));
    addCheck(optionId(dateFlag), QStringLiteral("date"), QRect(276, y, 34, 10));
    addCheck(optionId(dateFlag + 1), QStringLiteral("place"), QRect(312, y, 40, 10));
  }
  for (const OptionBox& box : kOtherOptions) {
    const QString text = box.text != nullptr
                             ? QString::fromLatin1(box.text)
                             : toQString(context_.profile.userFieldLabels[index(box.flag - 12)]);
    addCheck(optionId(box.flag), text, box.units);
  }
  // Comes last because it looks up each box by its id, so they must all have been added.
  showProfileOptions();
}

void TreeSetupDialog::showProfileOptions() {
  for (int flag = 1; flag <= 18; ++flag) {
    const bool on = context_.profile.treeOptions[index(flag)];
    options_.setFlag(flag, on);
    control<Check3D>(optionId(flag))->setCheck(on ? 1 : 0);
  }
}

void TreeSetupDialog::command(int id, int detail) {
  switch (id) {
    case kKindGroup:
      refreshState();
      break;
    case kOk:
      ok();
      break;
    case kExit:
      done(kExit);
      break;
    case kHelp:
      context_.help.showTopic(kHelpContext, this);
      break;
    // Nothing to do at once: the next refreshState() reads the destination from its group.
    case kDestinationGroup:
      break;
    default:
      Dialog3D::command(id, detail);
  }
}

// A grey box counts as off for this tree and leaves the remembered choice alone.
void TreeSetupDialog::readOptions() {
  for (int flag = 1; flag <= 18; ++flag) {
    const int state = control<Check3D>(optionId(flag))->getCheck();
    options_.setFlag(flag, state == 1);
    // With Spouse remembered as on but grey, options_ gets false while the profile keeps true, so
    // greyOrRemembered() can tick the box again later.
    if (state != 2) context_.profile.treeOptions[index(flag)] = state == 1;
  }
}

void TreeSetupDialog::greyOrRemembered(int flag, bool grey) {
  const bool remembered = context_.profile.treeOptions[index(flag)];
  control<Check3D>(optionId(flag))->setCheck(grey ? 2 : remembered ? 1 : 0);
}

void TreeSetupDialog::refreshState() {
  // Must come first: it saves the user's ticks to the profile before greyOrRemembered() below sets
  // boxes from there. The other way round, a new tick would be lost.
  readOptions();
  // A selection of 0 means no button is checked, and the old kind stays. Otherwise the id gives
  // the kind: kFirstKind + 2 is kind 3, the combination tree.
  if (const int checked = kindGroup_->selected())
    kind_ = static_cast<TreeKind>(checked - kFirstKind + 1);
  if (const int checked = destinationGroup_->selected()) destination_ = checked - kScreen;

  auto* screen = control<Radio3D>(kScreen);
  auto* poster = control<Radio3D>(kPoster);
  auto* bookForm = control<Radio3D>(kBookForm);
  const bool isSun = kind_ == kDescendantSun || kind_ == kAncestorSun;
  // A sun forces the poster and greys the other two. Other kinds first take the grey off screen
  // and book, then check the destination read above.
  if (isSun) {
    poster->check();
    screen->setCheck(2);
    bookForm->setCheck(2);
  } else {
    screen->setCheck(0);
    bookForm->setCheck(0);
    control<Radio3D>(kScreen + destination_)->check();
  }
  // Repeated here because the branch above may just have taken the grey off the book button, which
  // must not look available without printing.
  offerOnlyWithPrinting(*poster);
  offerOnlyWithPrinting(*bookForm);

  // Later lines override earlier ones: for a descendant sun the checked poster first gives
  // kToPoster, and then kToDescendantSun replaces it.
  output_ = kToScreen;
  if (poster->getCheck() == 1) output_ = kToPoster;
  if (bookForm->getCheck() == 1) output_ = kToBookForm;
  if (kind_ == kDescendantSun) output_ = kToDescendantSun;
  if (kind_ == kAncestorSun) output_ = kToAncestorSun;

  // Spouse stays open for the descendant and combination trees and the descendant sun, Anc. # for
  // the ancestor and combination trees and the ancestor sun. Index depends on output_, so it has
  // to follow the lines that set it.
  greyOrRemembered(TreeOptions::kSpouse,
                   kind_ == kAncestorTree || kind_ == kCompleteTree || kind_ == kAncestorSun);
  greyOrRemembered(TreeOptions::kAncestorNumber,
                   kind_ == kDescendantTree || kind_ == kCompleteTree || kind_ == kDescendantSun);
  greyOrRemembered(TreeOptions::kIndex, output_ != kToBookForm);
}

// An unreadable number or no person ends the call without a window, and the dialog stays open. A
// complete tree replaces the typed limit with 99, yet the typed text must still be valid.
void TreeSetupDialog::ok() {
  std::optional<std::uint16_t> generations =
      parseGenerationLimit(control<Edit3D>(kGenerations)->text());
  if (!generations) return;
  refreshState();
  if (kind_ == kCompleteTree) generations = 99;
  const Person* person = combo_->pickPerson(context_.dialogs);
  if (person == nullptr) return;
  openWindow({person->number(), kind_, *generations, options_});
}

// QDialog's accept() and reject() end in done(), so the ticks reach the profile however the dialog
// is closed through them, not just by Exit.
void TreeSetupDialog::done(int result) {
  readOptions();
  Dialog3D::done(result);
}

void TreeSetupDialog::openWindow(const TreeRequest& request) {
  // A printer output goes to printOpener_ together with the request; if that is empty, nothing
  // opens.
  if (output_ != kToScreen) {
    if (printOpener_) printOpener_(request, output_);
    return;
  }
  auto* window = new TreeWindow(request, context_);
  // The window is created without being kept here; adopt, when set, is what makes it known to the
  // program.
  if (context_.adopt) context_.adopt(*window);
}

}  // namespace kinvela
