/*
 * Fills the controls of the setup pages from the profile and puts the edited values back into it.
 * The constructors copy values into controls; the writeProfile overrides read them again later,
 * and a missing radio, row or number leaves the stored value as it was. The Im/Export page works
 * differently: a radio click arrives in command, which picks the user field, and a chosen list row
 * goes through chooseMeaning straight into the profile. The pages refer to one Profile, which has
 * to outlive them. Radio ids and list rows become stored numbers by plain arithmetic, so their
 * order matters.
 */
#include "gui/shell/GeneralSetupPages.h"

#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/shell/Profile.h"
#include "gui/dates/DateFormatRows.h"
#include "gui/look/Check3D.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/ListChoice.h"
#include "gui/look/Radio3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/QtText.h"
#include "gui/shell/FieldEdit.h"

namespace kinvela {

namespace {

// Must stay in lower case: endsWithGen lowers the letters of the text it checks, not these.
constexpr std::string_view kGenExtension = ".gen";

// The grey list look with one tab stop: the text after a tab starts at tabStop pixels.
class TabStopList : public GreyList {
 public:
  TabStopList(int tabStop, QObject* parent) : GreyList(parent), tabStop_(tabStop) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    // A row without text is left unpainted, its background included.
    if (text.isEmpty()) return;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect& row = option.rect;
    // The view paints its rows with a shared painter, so the pen and font set here have to be
    // undone at the end.
    painter->save();
    painter->fillRect(row, toQColor(selected ? kBlack : kButtonFace));
    painter->setPen(toQColor(selected ? kYellow : kBlack));
    painter->setFont(option.font);
    const int tab = text.indexOf(QLatin1Char('\t'));
    const auto flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    // Without a tab, tab is -1 and left(-1) gives the whole text, so such a row is drawn in one
    // piece.
    painter->drawText(row, flags, text.left(tab));
    // The tab character itself is dropped; the rest starts tabStop_ pixels from the row's left
    // edge, whatever the width of the first part.
    if (tab >= 0) painter->drawText(row.adjusted(tabStop_, 0, 0, 0), flags, text.mid(tab + 1));
    painter->restore();
  }

 private:
  int tabStop_;
};

void setCheck(const ControlHost& page, int id, bool on) { page.control<Check3D>(id)->setCheck(on ? 1 : 0); }
// State 1 alone counts as checked; another value reads as off.
bool isChecked(const ControlHost& page, int id) { return page.control<Check3D>(id)->getCheck() == 1; }

// At least one character must stand before the extension: "a.GEN" with its 5 characters passes,
// while a bare ".gen" with 4 counts as a name without extension.
bool endsWithGen(const std::string& text) {
  if (text.size() < kGenExtension.size() + 1) return false;
  const std::string_view end = std::string_view(text).substr(text.size() - kGenExtension.size());
  return std::equal(end.begin(), end.end(), kGenExtension.begin(), [](char a, char b) {
    // Lowers A-Z by hand, so the outcome does not depend on the locale.
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

}  // namespace

std::string autoOpenFileName(const std::string& text) {
  if (endsWithGen(text)) return text.substr(0, Profile::kAutoOpenFileCapacity);
  // Room is kept for the extension before it is added: with the capacity of 40, a text of 40
  // characters without ".gen" keeps its first 36 and comes out at exactly 40.
  const std::size_t room = Profile::kAutoOpenFileCapacity - kGenExtension.size();
  return text.substr(0, room) + std::string(kGenExtension);
}

// Trims blanks and has from_chars parse the rest, which must be used up entirely: " 42 " gives 42,
// while "12a" stops at the "a" and gives nullopt.
std::optional<std::int16_t> unsignedNumber(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(' ');
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars would take a minus sign for a signed type, so "-5" has to be turned away here.
  if (!std::isdigit(static_cast<unsigned char>(*begin))) return std::nullopt;
  std::int16_t value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // 32768 does not fit 16 bits and is reported in ec; a ptr short of end means that characters
  // were left over.
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

SetupPage::SetupPage(QWidget* parent, const QString& resourceName, const QString& caption,
                     const QSize& dialogUnits, Profile& profile)
    : GreyDialog(parent, resourceName), profile_(profile) {
  setWindowTitle(caption);
  resize(fromDialogUnits(QRect(QPoint(0, 0), dialogUnits)).size());
}

ImExportPage::ImExportPage(QWidget* parent, Profile& profile)
    : SetupPage(parent, QStringLiteral("PROFSUBIMEX"), QStringLiteral("Im/Export"), QSize(196, 100),
                profile) {
  // One radio a row: a label of the full 15 characters fits beside its box in the width
  // of the group, where three side by side would cut it.
  addGroupBox(kGroup, QStringLiteral(" Select field : "), QRect(6, 2, 184, 50));
  for (int i = 0; i < 3; ++i) {
    addRadio(kFirstRadio + i, toQString(profile_.userFieldLabels[static_cast<std::size_t>(i)]),
             QRect(12, 13 + 12 * i, 172, 11));
  }
  // User field 1 is current, but no meaning is selected until a radio is clicked.
  control<Radio3D>(kFirstRadio)->groupCheck(1);
  group_ = new RadioGroup3D(*this, kGroup, kFirstRadio, kFirstRadio + 2, this);

  list_ = place(new QListWidget(this), kList, QRect(6, 56, 184, 40));
  // TabStopList works in pixels, so the stop is converted from dialog units once, here.
  const int tabStop = fromDialogUnits(QRect(0, 0, kTabStop, 0)).width();
  GreyList::apply(*list_);
  // A view has one general item delegate, the last one set, so this follows GreyList::apply. The
  // view does not own its delegate; making the list its parent gets it deleted.
  list_->setItemDelegate(new TabStopList(tabStop, list_));
  // Rows are added in table order and the profile stores the row number itself, so reordering the
  // table would change the meaning of stored settings.
  for (const auto& row : kUserFieldTags) list_->addItem(toQString(userFieldTagRowText(row.value)));
  list_->setCurrentRow(-1);
  onRowChosen(*list_, [this](int row) { chooseMeaning(row); });
}

void ImExportPage::command(int id, int detail) {
  if (id != kGroup) return;
  // The field must change before the list's row does. Should the row change reach chooseMeaning,
  // it then writes the new field's own value back instead of overwriting the previous field. Radio
  // 102 gives 102 - 101 + 1 = 2, which is array index 1.
  currentField_ = detail - kFirstRadio + 1;
  const int row = profile_.userFieldTag[static_cast<std::size_t>(currentField_ - 1)];
  list_->setCurrentRow(row);
  // The row before the chosen one becomes the top row, so the choice is seen in context.
  if (QListWidgetItem* top = list_->item(std::max(row - 1, 0))) {
    list_->scrollToItem(top, QAbstractItemView::PositionAtTop);
  }
}

void ImExportPage::chooseMeaning(int row) {
  // A row of -1 means that nothing is selected, and the field number is checked because it becomes
  // an array index below.
  if (row < 0 || currentField_ < 1 || currentField_ > 3) return;
  profile_.userFieldTag[static_cast<std::size_t>(currentField_ - 1)] = static_cast<std::int16_t>(row);
}

UserFieldsPage::UserFieldsPage(QWidget* parent, Profile& profile, FieldContext& fields)
    : SetupPage(parent, QStringLiteral("PROFSUBPDATA"), QStringLiteral("User fields"), QSize(160, 78), profile) {
  addGroupBox(kFrameGroup, QStringLiteral(" Labels for user fields "), QRect(6, 4, 148, 68));
  for (int i = 0; i < 3; ++i) {
    // The edit gets the profile's label capacity as its limit, so that what is typed can be stored
    // whole.
    auto* edit = place(new FieldEdit(fields, static_cast<int>(Profile::kUserFieldLabelCapacity), this),
                       kFirstEdit + i, QRect(16, 18 + 17 * i, 128, 12));
    edit->setText1252(profile_.userFieldLabels[static_cast<std::size_t>(i)]);
  }
}

// The Im/Export page copied the old labels into its radios when it was made, so this does not
// change their text.
void UserFieldsPage::writeProfile() {
  for (int i = 0; i < 3; ++i) {
    profile_.userFieldLabels[static_cast<std::size_t>(i)] = control<FieldEdit>(kFirstEdit + i)->getText();
  }
}

ListSortingPage::ListSortingPage(QWidget* parent, Profile& profile)
    : SetupPage(parent, QStringLiteral("PROFSUBSORT"), QStringLiteral("List sorting"), QSize(150, 104), profile) {
  static const char* const kOrders[] = {"First name", "Last name", "Reference", "Birthdate", "ID number"};
  addGroupBox(kGroup, QStringLiteral(" Sort lists by "), QRect(6, 2, 110, 78));
  for (int i = 0; i < 5; ++i) {
    addRadio(kFirstRadio + i, QLatin1String(kOrders[i]), QRect(14, 14 + 12 * i, 96, 11));
  }
  group_ = new RadioGroup3D(*this, kGroup, kFirstRadio, kFirstRadio + 4, this);
  // The stored order counts from 1, so 3 selects radio 103. A value outside 1 to 5 selects no
  // radio here.
  if (profile_.listSortOrder >= 1 && profile_.listSortOrder <= 5) {
    group_->select(kFirstRadio + profile_.listSortOrder - 1);
  }
  addCheck(kShowId, QStringLiteral("ID # in lists"), QRect(6, 86, 110, 12));
  setCheck(*this, kShowId, profile_.showIdInLists);
}

void ListSortingPage::writeProfile() {
  // selected() giving 0 stands for no radio, and the stored order is then kept.
  if (const int selected = group_->selected()) {
    profile_.listSortOrder = static_cast<std::int16_t>(selected - kFirstRadio + 1);
  }
  profile_.showIdInLists = isChecked(*this, kShowId);
}

OpenSavePage::OpenSavePage(QWidget* parent, Profile& profile)
    : SetupPage(parent, QStringLiteral("PROFSUBFILES"), QStringLiteral("Open/save"), QSize(190, 100), profile) {
  addCheck(kUseBackup, QStringLiteral("Use backup (BAK) files"), QRect(8, 6, 174, 11));
  addCheck(kSaveAtExit, QStringLiteral("Always save at exit"), QRect(8, 19, 174, 11));
  addCheck(kAutoOpen, QStringLiteral("Automatic file open"), QRect(8, 32, 174, 11));
  addStatic(-1, QStringLiteral("Save after"), QRect(8, 51, 40, 10));
  addEdit(kSaveAfter, QRect(50, 49, 20, 12), kSaveAfterLength);
  addStatic(-1, QStringLiteral("updates"), QRect(76, 51, 40, 10));
  addStatic(-1, QStringLiteral("Filename"), QRect(8, 70, 60, 10));
  addEdit(kFileName, QRect(8, 81, 174, 12), kFileNameLength);

  setCheck(*this, kUseBackup, profile_.useBackup);
  setCheck(*this, kSaveAtExit, profile_.saveAtExit);
  setCheck(*this, kAutoOpen, profile_.autoOpen);
  // The cast turns a negative stored value into its unsigned counterpart, -1 into 65535, so the
  // text has no minus sign, which unsignedNumber would refuse.
  control<Edit3D>(kSaveAfter)->setText(QString::number(static_cast<std::uint16_t>(profile_.saveAfterUpdates)));
  control<Edit3D>(kFileName)->setText(toQString(profile_.autoOpenFile));
}

void OpenSavePage::writeProfile() {
  profile_.useBackup = isChecked(*this, kUseBackup);
  profile_.saveAtExit = isChecked(*this, kSaveAtExit);
  profile_.autoOpen = isChecked(*this, kAutoOpen);
  // The name is completed and stored even when automatic opening is switched off, so it is there
  // when the option is turned on.
  profile_.autoOpenFile = autoOpenFileName(toWindows1252(control<Edit3D>(kFileName)->text()));
  // An empty or malformed number leaves the former count in place.
  if (const auto updates = unsignedNumber(toWindows1252(control<Edit3D>(kSaveAfter)->text()))) {
    profile_.saveAfterUpdates = *updates;
  }
}

DateFormatPage::DateFormatPage(QWidget* parent, Profile& profile)
    : SetupPage(parent, QStringLiteral("PROFSUBDATE"), QStringLiteral("Date format"), QSize(120, 92), profile) {
  auto* list = place(new QListWidget(this), kList, QRect(10, 4, 100, 84));
  GreyList::apply(*list);
  fillDateFormatList(*list, kFreeFormat);
  list->setCurrentRow(profile_.dateFormat);
}

void DateFormatPage::writeProfile() {
  const int row = control<QListWidget>(kList)->currentRow();
  // The row number is cast directly to the enum, so the list's rows must follow the order of
  // DateFormat. Without a current row, -1, the format stays.
  if (row >= 0) profile_.dateFormat = static_cast<DateFormat>(row);
}

WindowsPage::WindowsPage(QWidget* parent, Profile& profile)
    : SetupPage(parent, QStringLiteral("PROFSUBWOPEN"), QStringLiteral("Windows"), QSize(160, 62), profile) {
  addStatic(-1, QStringLiteral("Windows to be opened maximized :"), QRect(8, 6, 150, 10));
  addCheck(kTrees, QStringLiteral("Tree-windows"), QRect(16, 20, 120, 11));
  addCheck(kPrintouts, QStringLiteral("Printout-windows"), QRect(16, 33, 120, 11));
  addCheck(kStatistics, QStringLiteral("Statistic-windows"), QRect(16, 46, 120, 11));
  setCheck(*this, kTrees, profile_.maximizeTrees);
  setCheck(*this, kPrintouts, profile_.maximizePrintouts);
  setCheck(*this, kStatistics, profile_.maximizeStatistics);
}

// A check box cannot hold an unusable entry, so the flags are stored without a test, unlike a list
// row or a radio.
void WindowsPage::writeProfile() {
  profile_.maximizeTrees = isChecked(*this, kTrees);
  profile_.maximizePrintouts = isChecked(*this, kPrintouts);
  profile_.maximizeStatistics = isChecked(*this, kStatistics);
}

}  // namespace kinvela
