/*
 * Shows the figures and line lists of one finished import. The constructor does nearly all the
 * work: it copies each value of the result into a read-only field or a list, so the window needs
 * nothing from the import afterwards. After that only the buttons act, through command.
 */
#include "gui/gedcom/ImportStatusWindow.h"

#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/Static3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

constexpr QSize kWindowSize{300, 266};
// The captions share this one id, so a lookup by it would find just one of them. The fields and
// lists have ids of their own.
constexpr int kLabel = kFrameSunken;
constexpr int kEditCapacity = 39;

}  // namespace

// The result is only read here and may be a local of the caller, as it is in importGedcomFile.
// Help is kept by reference and must outlive the window.
ImportStatusWindow::ImportStatusWindow(QWidget* owner, const ImportResult& result, Help& help)
    : Dialog3D(owner, QStringLiteral("IMPORT_STATUS"), QStringLiteral("Import result"),
               kWindowSize),
      help_(help) {
  // Qt deletes the window when it closes, so it must be created with new, and a pointer to it is
  // not valid after that.
  setAttribute(Qt::WA_DeleteOnClose);
  setHelpContext(*this, kHelpContext);
  const auto edit = [this](int id, const QRect& units, const QString& value) {
    // The capacity limits the shown text too: a sender's name longer than 39 characters is cut in
    // its field.
    Edit3D* field = addEdit(id, units, kEditCapacity);
    field->setReadOnly(true);
    field->setText(value);
  };
  const auto number = [](int n) { return QString::number(n); };

  addStatic(kLabel, QStringLiteral("Imported :"), {6, 6, 80, 9});
  addStatic(kLabel, QStringLiteral("Persons :"), {12, 18, 66, 9});
  edit(kPersons, {80, 16, 60, 12}, number(result.persons));
  addStatic(kLabel, QStringLiteral("Families :"), {12, 32, 66, 9});
  edit(kFamilies, {80, 30, 60, 12}, number(result.families));
  addStatic(kLabel, QStringLiteral("Unknown tags :"), {12, 46, 66, 9});
  // This count has its own field in the result; it is not taken from the length of the notHandled
  // list shown below.
  edit(kUnknownTags, {80, 44, 60, 12}, number(result.linesNotHandled));
  addStatic(kLabel, QStringLiteral("Sent by :"), {12, 60, 66, 9});
  edit(kSentBy, {80, 58, 214, 12}, toQString(result.sentBy));
  addStatic(kLabel, QStringLiteral("Totally in the database :"), {6, 76, 120, 9});
  addStatic(kLabel, QStringLiteral("Persons :"), {12, 88, 66, 9});
  edit(kPersonsInDatabase, {80, 86, 60, 12}, number(result.personsInDatabase));
  addStatic(kLabel, QStringLiteral("Families :"), {12, 102, 66, 9});
  edit(kFamiliesInDatabase, {80, 100, 60, 12}, number(result.familiesInDatabase));

  addStatic(kLabel, QStringLiteral("Characters replaced by ? :"), {150, 18, 92, 9});
  edit(kReplacedCharacters, {244, 16, 50, 12}, number(result.unrepresentable));
  addStatic(kLabel, QStringLiteral("Values cut to their field :"), {150, 32, 92, 9});
  // Count and list come from the same vector, so this number matches the rows of the lower list.
  edit(kCutValues, {244, 30, 50, 12}, number(static_cast<int>(result.cutValues.size())));
  Static3D* incomplete =
      addStatic(kIncomplete, QString::fromLatin1(kMayBeIncomplete), {150, 76, 144, 20});
  // The warning is created for each import and merely hidden when it does not apply, so its id can
  // still be found.
  incomplete->setVisible(result.mayBeIncomplete);

  // Adds one row per line in the order of the vector; an empty vector leaves an empty list.
  const auto list = [this](int id, const QRect& units, const std::vector<std::string>& lines) {
    auto* widget = place(new QListWidget(this), id, units);
    GreyList::apply(*widget);
    for (const std::string& line : lines) widget->addItem(toQString(line));
  };
  addStatic(kLabel, QStringLiteral("Lines &not handled :"), {6, 116, 120, 9});
  list(kNotHandledList, {6, 126, 288, 60}, result.notHandled);
  addStatic(kLabel, QStringLiteral("&Values cut to their field :"), {6, 190, 120, 9});
  list(kCutValuesList, {6, 200, 288, 40}, result.cutValues);

  // With the focus on this button the space bar closes the window at once.
  addButton(kOk, QStringLiteral("&OK"), {190, 246, 50, 14}, true)->setFocus();
  addButton(kHelp, QStringLiteral("&Help"), {244, 246, 50, 14});
}

void ImportStatusWindow::command(int id, int detail) {
  switch (id) {
    case kOk:
      done(1);
      break;
    case kHelp:
      help_.showTopic(kHelpContext, this);
      break;
    default:
      Dialog3D::command(id, detail);
  }
}

}  // namespace kinvela
