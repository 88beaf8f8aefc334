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

namespace kinvela {

namespace {

// The check boxes 300..307 in id order, and the group each of the first seven chooses.
struct ScopeCheck {
  const char* text;
  bool SearchGroups::*group;  // nullptr: "Marriages"
};

constexpr ScopeCheck kScopeChecks[] = {
    {"Names", &SearchGroups::names},     {"Dates", &SearchGroups::dates},
    {"Places", &SearchGroups::places},   {"Sources", &SearchGroups::sources},
    {"Addresses", &SearchGroups::address}, {"Notes", &SearchGroups::notes},
    {"Other data", &SearchGroups::other},  {"Marriages", nullptr},
};

constexpr int kScopeColumns = 4;

}  // namespace

TextSearchDialog::TextSearchDialog(QWidget* parent, const Database& database,
                                   const Profile& profile, const Today& today,
                                   SystemDialogs& dialogs, Help& help)
    : Dialog3D(parent, QStringLiteral("TEXT_SEARCH"), QStringLiteral("Text search"),
               QSize(240, 190)),
      database_(database),
      profile_(profile),
      today_(today),
      dialogs_(dialogs),
      help_(help) {
  setHelpContext(*this, kHelpTopic);
  addStatic(-1, QStringLiteral("Search for :"), QRect(8, 8, 44, 9));
  addEdit(kSearchEdit, QRect(54, 6, 178, 12), kMaxText);
  addGroupBox(-1, QStringLiteral(" Search in : "), QRect(8, 24, 224, 40));
  for (int i = 0; i < static_cast<int>(std::size(kScopeChecks)); ++i) {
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
}

TextSearchDialog::~TextSearchDialog() = default;

void TextSearchDialog::command(int id, int) {
  switch (id) {
    case kSearch: search(); break;
    case kExit: done(kExit); break;
    case kHelp: help_.showTopic(kHelpTopic, this); break;
    default: break;
  }
}

void TextSearchDialog::search() {
  hitList_->clear();
  addEmptyRow();
  const std::string typed = toWindows1252(control<QLineEdit>(kSearchEdit)->text());
  if (typed.size() < kMinSearchKeyLength) return;
  const std::string key = searchKey(typed);

  hitList_->clear();
  const WaitCursor hourGlass;
  hits_ = searchDatabase(database_, key, chosenScope());
  for (const SearchHit& hit : hits_) addRow(hit);
  if (hits_.empty()) addEmptyRow();
}

SearchScope TextSearchDialog::chosenScope() const {
  SearchScope scope;
  for (int i = 0; i < static_cast<int>(std::size(kScopeChecks)); ++i) {
    const bool on = control<Check3D>(kFirstScope + i)->getCheck() == 1;
    if (kScopeChecks[i].group) {
      scope.groups.*kScopeChecks[i].group = on;
    } else {
      scope.marriages = on;
    }
  }
  return scope;
}

void TextSearchDialog::addEmptyRow() { hitList_->addItem(new QListWidgetItem()); }

void TextSearchDialog::addRow(const SearchHit& hit) {
  auto* item = new QListWidgetItem();
  item->setData(TextSearchRows::kLabelRole, toQString(text(hit.labelId)));
  item->setData(TextSearchRows::kObjectRole,
                toQString(searchHitText(hit, database_, profile_, today_)));
  hitList_->addItem(item);
}

}  // namespace kinvela
