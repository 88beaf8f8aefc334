/*
 * Collects a file name, a folder and a choice of persons, then writes them as a GEDCOM file. The
 * OK command lets the chooser accept the path, stores it in the context and calls exportFile,
 * which reads it from there. exportFile settles the start person, the target file and the export
 * set before it writes anything, and each step that fails returns with the dialog still open.
 */
#include "gui/gedcom/ExportDialog.h"

#include <QListWidget>
#include <array>

#include "core/database/Database.h"
#include "core/database/FileBytes.h"
#include "core/gedcom/GedcomExport.h"
#include "gui/editing/PersonComboBox.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/shell/FileChooser.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/PathLabel.h"

namespace kinvela {

namespace {

constexpr QSize kDialogSize{392, 170};
constexpr int kNameCapacity = 127;
constexpr int kCompletedMessage = 10;  // "Export is now completed"

constexpr std::array<const char*, 6> kIncludeTexts = {
    "All persons",
    "Ancestors of a person",
    "Anc. + descendants of these",
    "Descendants (incl. spouses)",
    "Descendants + spouses parents",
    "Family (person + spouses + children)",
};

}  // namespace

ExportDialog::ExportDialog(QWidget* owner, const GedcomContext& context)
    : Dialog3D(owner, QStringLiteral("EXPORT_SELECT"), QStringLiteral("Export"), kDialogSize),
      context_(context),
      pickContext_{context.database, context.profile, context.today, context.lastPickedRow} {
  setHelpContext(*this, kHelpContext);
  addGroupBox(-8, QStringLiteral(" Filename "), {6, 4, 150, 28});
  Edit3D* name = addEdit(FileChooser::kNameEdit, {12, 14, 138, 12}, kNameCapacity);
  addGroupBox(-8, QStringLiteral(" Directory "), {6, 36, 150, 128});
  place(new PathLabel(this), FileChooser::kFolderText, {12, 46, 138, 9});
  auto* folders = place(new QListWidget(this), FileChooser::kFolderList, {12, 58, 138, 100});
  GreyList::apply(*folders);
  // Only folders are listed: the name is typed.
  auto* files = place(new QListWidget(this), FileChooser::kFileList, {12, 58, 138, 100});
  files->hide();
  files->setEnabled(false);

  addGroupBox(-8, QStringLiteral(" Include "), {162, 4, 176, 80});
  addGroupBox(kIncludeGroup, QString(), {166, 12, 168, 68})->hide();
  for (int i = 0; i < static_cast<int>(kIncludeTexts.size()); ++i) {
    // The ids follow the order of kIncludeTexts. Rows are 11 units apart, so the sixth (i = 5)
    // starts at y = 14 + 55 = 69 and ends at 79, within the group box that ends at 84.
    addRadio(kAllPersons + i, QString::fromLatin1(kIncludeTexts[static_cast<std::size_t>(i)]),
             {168, 14 + 11 * i, 166, 10});
  }
  includeGroup_ = new RadioGroup3D(*this, kIncludeGroup, kAllPersons, kFamily, this);
  personCombo_ = place(new PersonComboBox(pickContext_, PickFilter::inUse, this), kPersonCombo,
                       {162, 88, 176, 76});
  personCombo_->rebuild();

  addButton(kOk, QStringLiteral("&Ok"), {344, 8, 42, 14}, true);
  addButton(kExit, QStringLiteral("&Exit"), {344, 26, 42, 14});
  addButton(kHelp, QStringLiteral("&Help"), {344, 44, 42, 14});

  // Made after the name, folder and file controls have been placed in the dialog it is given.
  chooser_ = std::make_unique<FileChooser>(*this, QStringLiteral("*.ged"), [] {});
  chooser_->setUp();
  includeGroup_->select(kAllPersons);
  name->setFocus();
  // The name is selected last, so that typing replaces whatever the field holds after setUp.
  name->selectAll();
}

// Defined here, where FileChooser is a complete type, as deleting it through its unique_ptr
// requires.
ExportDialog::~ExportDialog() = default;

int ExportDialog::includeMode() const { return includeGroup_->selected() - kIncludeGroup; }

void ExportDialog::command(int id, int detail) {
  switch (id) {
    case kOk:
      // When the chooser doesn't accept, the stored path keeps its former value and nothing is
      // exported.
      if (chooser_->acceptOrBeep(context_.dialogs)) {
        context_.gedcomPath = chooser_->result();
        exportFile();
      }
      break;
    case kExit:
      done(2);
      break;
    case kHelp:
      context_.help.showTopic(kHelpContext, this);
      break;
    default:
      Dialog3D::command(id, detail);
  }
}

void ExportDialog::exportFile() {
  const int mode = includeMode();
  Person* start = nullptr;
  // All modes but "all persons" start from one person; without a pick the export ends here.
  if (mode != kIncludeAllPersons) {
    const Person* picked = personCombo_->pickPerson(context_.dialogs);
    if (!picked) return;
    // The combo box gives a const person, so the number is used to fetch the modifiable one from
    // the database.
    start = context_.database.persons.personByNumber(picked->number());
  }
  const std::string path = fileNameOf(context_.gedcomPath);
  Database& database = context_.database;
  // The export would overwrite the open database's own file. hasFileName is tested first because a
  // database may have no name to compare with.
  if (database.hasFileName && isSameFile(path, database.fileName)) {
    context_.prompts.showFileProblem(path, "is the open database; give another name");
    return;
  }
  const auto set = collectExportSet(database, mode, start);
  // Without a set the function returns before the file is touched.
  if (!set) return;
  std::optional<FileWriteError> error;
  {
    // The inner block ends the wait cursor before a message appears.
    const WaitCursor hourGlass;
    error = writeGedcom(path, *set, context_.profile, context_.today);
  }
  if (error) {
    context_.prompts.showFileProblem(path, describe(*error));
    return;
  }
  // The dialog isn't closed after a successful export, so another can follow.
  context_.dialogs.showMessage(kCompletedMessage, false, this);
}

}  // namespace kinvela
