#include "gui/editing/TextSearchDialog.h"

#include <QLineEdit>
#include <QListWidget>

#include "core/text/StringTable.h"
#include "gui/editing/TextSearchRows.h"
#include "gui/look/Check3D.h"
#include "gui/look/Edit3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/printouts/ListWindow.h"
#include "gui/printouts/Printouts.h"

namespace kinvela {

namespace {

// The check boxes 300..307 in id order, and the group each of the first seven chooses.
struct ScopeCheck {
  const char* text;
  // A pointer to member lets chosenScope set the right flag in a loop, without a branch for each
  // group.
  bool SearchGroups::*group;  // nullptr: "Marriages"
};

constexpr ScopeCheck kScopeChecks[] = {
    {"Names", &SearchGroups::names},       {"Dates", &SearchGroups::dates},
    {"Places", &SearchGroups::places},     {"Sources", &SearchGroups::sources},
    {"Addresses", &SearchGroups::address}, {"Notes", &SearchGroups::notes},
    {"Other data", &SearchGroups::other},  {"Marriages", nullptr},
};

constexpr int kScopeColumns = 4;

// The job's set as a list of hits; none when it holds other records.
std::vector<SearchHit>* hitsOf(PrintJob& job) {
  return std::get_if<std::vector<SearchHit>>(&job.set.entries);
}

}  // namespace

TextSearchDialog::TextSearchDialog(QWidget* parent, Printouts& printouts)
    : Dialog3D(parent, QStringLiteral("TEXT_SEARCH"), QStringLiteral("Text search"),
               QSize(240, 190)),
      printouts_(printouts) {
  setHelpContext(*this, kHelpTopic);
  // Modal to its owner only: the printout window that Print opens beside it stays usable.
  setWindowModality(Qt::WindowModal);
  addStatic(-1, QStringLiteral("Search for :"), QRect(8, 8, 44, 9));
  addEdit(kSearchEdit, QRect(54, 6, 178, 12), kMaxText);
  addGroupBox(-1, QStringLiteral(" Search in : "), QRect(8, 24, 224, 40));
  for (int i = 0; i < static_cast<int>(std::size(kScopeChecks)); ++i) {
    // Four boxes to a row: "Notes" (i = 5) falls in column 1 of row 1, at x = 14 + 54 = 68 and y =
    // 35 + 13 = 48.
    const QRect at(14 + (i % kScopeColumns) * 54, 35 + (i / kScopeColumns) * 13, 52, 10);
    addCheck(kFirstScope + i, QString::fromLatin1(kScopeChecks[i].text), at)->setCheck(1);
  }
  hitList_ = place(new QListWidget(this), kHitList, QRect(8, 70, 224, 96));
  TextSearchRows::apply(*hitList_);
  addButton(kSearch, QStringLiteral("&Search"), QRect(8, 172, 50, 14), true);
  addButton(kExit, QStringLiteral("&Exit"), QRect(66, 172, 50, 14));
  addButton(kPrint, QStringLiteral("&Print"), QRect(124, 172, 50, 14));
  addButton(kHelp, QStringLiteral("&Help"), QRect(182, 172, 50, 14));
  addEmptyRow();
  control(kSearchEdit)->setFocus(Qt::OtherFocusReason);
  // An open printout window keeps the set it shows.
  if (!printouts_.windowOpen()) printouts_.job.set.entries = std::vector<SearchHit>{};
}

TextSearchDialog::~TextSearchDialog() = default;

// The job's set may hold other records, for instance those of an open printout; the result is then
// a shared empty list, so callers need no null test. The reference points into the job, and the
// next search replaces its contents.
const std::vector<SearchHit>& TextSearchDialog::hits() const {
  static const std::vector<SearchHit> kNone;
  const auto* hits = printouts_.job.set.as<SearchHit>();
  return hits ? *hits : kNone;
}

void TextSearchDialog::command(int id, int) {
  switch (id) {
    case kSearch:
      search();
      break;
    case kExit:
      done(kExit);
      break;
    case kPrint:
      print();
      break;
    case kHelp:
      printouts_.help.showTopic(kHelpTopic, this);
      break;
    default:
      break;
  }
}

void TextSearchDialog::done(int result) {
  // The printout of the hits belongs to this dialog and goes with it, before they go.
  ListWindow* window = printouts_.window();
  if (window != nullptr && window->parentWidget() == this) window->close();
  if (std::vector<SearchHit>* hits = hitsOf(printouts_.job)) hits->clear();
  Dialog3D::done(result);
}

void TextSearchDialog::search() {
  // The list is reset before the checks, so a search that stops early shows one blank row.
  hitList_->clear();
  addEmptyRow();
  const std::string typed = toWindows1252(control<QLineEdit>(kSearchEdit)->text());
  // The length is measured on the Windows-1252 text, one byte for each character, before searchKey
  // converts it.
  if (typed.size() < kMinSearchKeyLength) return;
  const std::string key = searchKey(typed);
  // Assigning the new hits would replace the records that the open window shows, so the search
  // stops here.
  if (printouts_.windowOpen()) {
    printouts_.dialogs.showMessage(kOnePrintoutMessage, true, this);
    return;
  }

  hitList_->clear();
  // Lives to the end of the function, so the cursor covers both the search and the filling of the
  // list.
  const WaitCursor hourGlass;
  printouts_.job.set.entries = searchDatabase(printouts_.database, key, chosenScope());
  for (const SearchHit& hit : hits()) addRow(hit);
  if (hits().empty()) addEmptyRow();
}

// The printout of the hits, in a window owned by this dialog: a modal dialog lets the user
// reach only the windows it owns.
void TextSearchDialog::print() {
  if (hits().empty() || printouts_.windowOpen()) return;
  PrintJob& job = printouts_.job;
  job.kind = ReportKind::textSearch;
  job.include = Include::none;
  job.setHeadline(true);
  printouts_.openWindow(this);
}

SearchScope TextSearchDialog::chosenScope() const {
  SearchScope scope;
  for (int i = 0; i < static_cast<int>(std::size(kScopeChecks)); ++i) {
    const bool on = control<Check3D>(kFirstScope + i)->getCheck() == 1;
    if (kScopeChecks[i].group) {
      scope.groups.*kScopeChecks[i].group = on;
    } else {
      // The one entry without a group, "Marriages", sets a flag of the scope itself.
      scope.marriages = on;
    }
  }
  return scope;
}

void TextSearchDialog::addEmptyRow() { hitList_->addItem(new QListWidgetItem()); }

void TextSearchDialog::addRow(const SearchHit& hit) {
  auto* item = new QListWidgetItem();
  item->setData(TextSearchRows::kLabelRole, toQString(text(hit.labelId)));
  item->setData(
      TextSearchRows::kObjectRole,
      toQString(searchHitText(hit, printouts_.database, printouts_.profile, printouts_.today)));
  hitList_->addItem(item);
}

}  // namespace kinvela
