/*
 * Lets the user choose a statistic, its persons and a destination, computes it and opens the
 * result. OK leads through computeStatistic to openWindow, which makes a chart window or, for the
 * printer, goes on to openPrintout. All of them share the member result_: the computation fills
 * it, the windows refer to it, and it supplies the kind or include when no radio is selected. The
 * windows are children of the dialog and must be gone before result_ is.
 */
#include "gui/statistics/StatSelectDialog.h"

#include "core/database/Database.h"
#include "core/statistics/StatComputation.h"
#include "core/statistics/StatPrintouts.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"
#include "gui/statistics/LifeLineWindow.h"
#include "gui/statistics/StatWindow.h"

namespace kinvela {

namespace {

struct RadioRow {
  int id;
  const char* text;
  QRect units;
};

// The ids must stay consecutive and in this order: computeStatistic subtracts the group's id from
// them to get the request's kind, and does the same with the include radios.
constexpr RadioRow kStatisticRadios[] = {
    {111, "Children per marriage", {12, 14, 80, 12}}, {112, "Age at death", {12, 25, 64, 10}},
    {113, "Month of birth", {12, 36, 72, 10}},        {114, "Month of death", {12, 47, 72, 10}},
    {115, "Life lines", {12, 58, 56, 10}},
};
constexpr RadioRow kDestinationRadios[] = {
    {131, "screen", {28, 87, 40, 8}},
    {132, "printer", {28, 97, 38, 9}},
};
constexpr RadioRow kIncludeRadios[] = {
    {121, "All persons", {114, 14, 64, 10}},
    {122, "Ascendants of", {114, 25, 68, 10}},
    {123, "Descendants of", {114, 36, 72, 10}},
};

constexpr int kDialogX = 36;
constexpr int kDialogY = 34;

}  // namespace

StatSelectDialog::StatSelectDialog(QWidget* owner, Database& database, Profile& profile,
                                   const Today& today, SystemDialogs& dialogs, Help& help,
                                   std::int16_t& lastPickedRow, Printouts* printouts)
    : Dialog3D(owner, QStringLiteral("STAT_SELECT"), QStringLiteral("Setup of statistics"),
               {222, 135}),
      database_(database),
      profile_(profile),
      today_(today),
      dialogs_(dialogs),
      help_(help),
      printouts_(printouts),
      pickContext_{database, profile, today, lastPickedRow} {
  setHelpContext(*this, kHelpContext);
  // Placed relative to the owner's corner, with the offset converted from dialog units to pixels.
  if (owner) move(owner->geometry().topLeft() + fromDialogUnits({kDialogX, kDialogY, 0, 0}).topLeft());
  const auto radios = [this](auto& rows) {
    for (const RadioRow& row : rows) addRadio(row.id, QString::fromLatin1(row.text), row.units);
  };
  addGroupBox(kStatisticGroup, QStringLiteral(" Statistic "), {5, 4, 92, 65});
  radios(kStatisticRadios);
  addGroupBox(kDestinationGroup, QStringLiteral(" Destination "), {5, 77, 92, 33});
  radios(kDestinationRadios);
  addGroupBox(kIncludeGroup, QStringLiteral(" Include "), {102, 4, 113, 106});
  radios(kIncludeRadios);
  personCombo_ = place(new PersonComboBox(pickContext_, PickFilter::inUse, this), kPersonCombo,
                       {106, 47, 106, 61});
  personCombo_->rebuild();
  addButton(kExitButton, QStringLiteral("&Exit"), {36, 116, 36, 13});
  addButton(kOkButton, QStringLiteral("&OK"), {84, 116, 35, 13}, true);
  addButton(kHelpButton, QStringLiteral("&Help"), {132, 116, 36, 13});

  // These ranges repeat the first and last ids of the tables above; a radio added to a table needs
  // its range widened too.
  statisticGroup_ = new RadioGroup3D(*this, kStatisticGroup, 111, 115, this);
  includeGroup_ = new RadioGroup3D(*this, kIncludeGroup, 121, 123, this);
  destinationGroup_ = new RadioGroup3D(*this, kDestinationGroup, 131, 132, this);
  statisticGroup_->select(kChildrenPerMarriageRadio);
  destinationGroup_->select(kScreenRadio);
}

// The windows are deleted here rather than left to QObject, which would delete them only after the
// members: ~LifeLineWindow still writes to result_.
StatSelectDialog::~StatSelectDialog() {
  for (StatisticsWindow* window : findChildren<StatisticsWindow*>()) delete window;
  for (ListWindow* window : findChildren<ListWindow*>()) delete window;
  // The print job may outlive the dialog, so its pointer is cleared, but only if it points to this
  // dialog's result.
  if (printouts_ && printouts_->job.statistics == &result_) printouts_->job.statistics = nullptr;
}

// Closes the windows along with the dialog, which by itself would only be hidden and leave their
// deletion to the destructor.
void StatSelectDialog::done(int result) {
  for (StatisticsWindow* window : findChildren<StatisticsWindow*>()) window->close();
  for (ListWindow* window : findChildren<ListWindow*>()) window->close();
  Dialog3D::done(result);
}

void StatSelectDialog::command(int id, int detail) {
  switch (id) {
    case kStatisticGroup: applyStatisticRules(); break;
    case kOkButton: computeStatistic(); break;
    case kExitButton: done(kExitButton); break;
    case kHelpButton: help_.showTopic(kHelpContext, this); break;
    default: Dialog3D::command(id, detail);
  }
}

// Children per marriage counts every family, so the persons do not apply; any other
// statistic starts again from all persons.
void StatSelectDialog::applyStatisticRules() {
  const bool families = statisticGroup_->selected() == kChildrenPerMarriageRadio;
  // All three are set alike first, so an earlier choice such as "Descendants of" is gone before
  // "All persons" is selected.
  for (const RadioRow& row : kIncludeRadios) control<Radio3D>(row.id)->setCheck(families ? 2 : 0);
  if (!families) includeGroup_->select(kAllPersonsRadio);
  includeGroup_->updateTabStops();
}

void StatSelectDialog::computeStatistic() {
  StatRequest request;
  if (const int statistic = statisticGroup_->selected()) {
    request.kind = static_cast<std::int16_t>(statistic - kStatisticGroup);
  } else {
    // With no radio selected, the kind of the last result is used again.
    request.kind = result_.statKind;
  }
  if (const int include = includeGroup_->selected()) {
    request.include = static_cast<std::int16_t>(include - kIncludeGroup);
  }
  // An include of 0 means that none was given; the last result's include then decides whether a
  // person is needed, while the request itself keeps the 0.
  const std::int16_t include = request.include != 0 ? request.include : result_.statInclude;
  if (request.kind != kChildrenPerMarriage && include != kAllPersons) {
    const Person* chosen = personCombo_->pickPerson(dialogs_);
    // Without a person nothing is computed, and the setup stays open for another try.
    if (!chosen) return;
    // The pick is only used for its number; the request gets the entry from the database's own
    // persons.
    request.person = database_.persons.personByNumber(chosen->number());
  }
  StatOutcome outcome;
  {
    // The inner block ends the wait cursor before a message or window appears.
    const WaitCursor hourGlass;
    // Qualified because the member function of the same name hides the free one.
    outcome = kinvela::computeStatistic(database_, request, profile_, today_, result_);
  }
  switch (outcome) {
    case StatOutcome::noData: dialogs_.showMessage(kMessageNoData, true, this); break;
    case StatOutcome::noDates: dialogs_.showMessage(kMessageNoDates, true, this); break;
    // Ends without a message, unlike the other two failures.
    case StatOutcome::noPerson: break;
    case StatOutcome::computed: openWindow(); break;
  }
}

void StatSelectDialog::openWindow() {
  if (destinationGroup_->selected() == kPrinterRadio) {
    openPrintout();
    return;
  }
  StatisticsWindow* window = nullptr;
  // Decided by the computed result rather than by the radios, since the kind may have come from
  // there.
  if (result_.statKind == kLifeLines) {
    window = new LifeLineWindow(this, result_, profile_);
  } else {
    window = new StatWindow(this, result_, profile_);
  }
  window->show();
}

// As with the printout setup, nothing happens while a printout window is open.
void StatSelectDialog::openPrintout() {
  // Checked before the job is prepared, because an open window's job must not be changed under it.
  if (!printouts_ || printouts_->windowOpen()) return;
  prepareStatPrint(printouts_->job, result_);
  ListWindow* window = printouts_->openWindow(this);
  if (window && result_.statKind == kLifeLines) {
    // Frees the persons once the printout window is gone, as LifeLineWindow does for itself; with
    // this as the context, the connection ends if the dialog goes first.
    connect(window, &QObject::destroyed, this, [this] { result_.lifeLineList = PersonItemList(); });
  }
}

}  // namespace kinvela
