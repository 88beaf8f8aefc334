/*
 * Lets the user pick a GEDCOM file and say whether it becomes a new database or joins the open
 * one. The constructor lays out the controls and hands the file part to a FileChooser, whose
 * callback enters the same command handler as the buttons. An accepted choice leaves the dialog in
 * two places: the path in the shared context and the radio choice in a member that is read after
 * closing.
 */
#include "gui/gedcom/ImportDialog.h"

#include <QFileInfo>

#include "core/database/Database.h"
#include "core/text/StringTable.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/FileChooser.h"
#include "gui/shell/FileDialogs.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela {

namespace {

constexpr QSize kDialogSize{250, 152};
constexpr int kAddToText = 82;  // "Add to "

}  // namespace

ImportDialog::ImportDialog(QWidget* owner, const GedcomContext& context)
    : Dialog3D(owner, QStringLiteral("IMPORT_SELECT"), QStringLiteral("Import"), kDialogSize),
      context_(context) {
  setHelpContext(*this, kHelpContext);
  // These controls must exist before the chooser below is set up on this dialog.
  Edit3D* name = addFileChooserControls(*this);

  addGroupBox(kDispositionGroup, QStringLiteral(" Disposition "), {6, 122, 238, 24});
  addRadio(kCreateNew, QStringLiteral("Create new database"), {12, 132, 100, 10});
  // Only the file name goes into the radio button's text, without its folder, since the button is
  // narrow.
  const QString databaseName = QFileInfo(pathOf(context.database.fileName)).fileName();
  addRadio(kAddTo, toQString(text(kAddToText)) + databaseName, {116, 132, 124, 10});
  dispositionGroup_ = new RadioGroup3D(*this, kDispositionGroup, kCreateNew, kAddTo, this);

  addButton(kOk, QStringLiteral("&Ok"), {202, 30, 42, 14}, true);
  addButton(kExit, QStringLiteral("&Exit"), {202, 48, 42, 14});
  addButton(kHelp, QStringLiteral("&Help"), {202, 66, 42, 14});

  chooser_ = std::make_unique<FileChooser>(*this, QStringLiteral("*.ged"),
                                           [this] { command(FileChooser::kOkCommand); });
  chooser_->setUp();
  dispositionGroup_->select(kCreateNew);
  name->setFocus();
  name->selectAll();
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::command(int id, int detail) {
  switch (id) {
    case kOk:
    case FileChooser::kOkCommand:
      // Stored before the name is checked; if the chooser refuses it the dialog stays open, and
      // the next try stores the choice afresh.
      createNewDatabase_ = dispositionGroup_->selected() == kCreateNew;
      if (chooser_->acceptOrBeep(context_.dialogs)) {
        // context_ is a copy, but its members are references, so this writes the caller's string.
        // Exit leaves that string untouched.
        context_.gedcomPath = chooser_->result();
        done(1);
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

}  // namespace kinvela
