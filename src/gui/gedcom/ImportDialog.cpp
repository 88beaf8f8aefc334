#include "gui/gedcom/ImportDialog.h"

#include <QFileInfo>
#include <QListWidget>

#include "core/database/Database.h"
#include "core/text/StringTable.h"
#include "gui/look/Edit3D.h"
#include "gui/look/GreyList.h"
#include "gui/look/GroupBox3D.h"
#include "gui/look/RadioGroup3D.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/FileChooser.h"
#include "gui/shell/GuiPrompts.h"
#include "gui/shell/PathLabel.h"

namespace kinvela {

namespace {

constexpr QSize kDialogSize{250, 152};
constexpr int kLabel = kFrameSunken;
constexpr int kNameCapacity = 127;
constexpr int kAddToText = 82;  // "Add to "

QListWidget* addList(ControlHost& host, QWidget& dialog, int id, const QRect& units) {
  auto* list = host.place(new QListWidget(&dialog), id, units);
  GreyList::apply(*list);
  return list;
}

}  // namespace

ImportDialog::ImportDialog(QWidget* owner, const GedcomContext& context)
    : Dialog3D(owner, QStringLiteral("IMPORT_SELECT"), QStringLiteral("Import"), kDialogSize),
      context_(context) {
  setHelpContext(*this, kHelpContext);
  addStatic(kLabel, QStringLiteral("Directory :"), {6, 6, 44, 9});
  place(new PathLabel(this), FileChooser::kFolderText, {50, 6, 194, 9});
  addStatic(kLabel, QStringLiteral("File &name :"), {6, 20, 90, 9});
  Edit3D* name = addEdit(FileChooser::kNameEdit, {6, 30, 90, 12}, kNameCapacity);
  addList(*this, *this, FileChooser::kFileList, {6, 46, 90, 72});
  addStatic(kLabel, QStringLiteral("&Directories :"), {104, 20, 90, 9});
  addList(*this, *this, FileChooser::kFolderList, {104, 30, 90, 88});

  addGroupBox(kDispositionGroup, QStringLiteral(" Disposition "), {6, 122, 238, 24});
  addRadio(kCreateNew, QStringLiteral("Create new database"), {12, 132, 100, 10});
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
      createNewDatabase_ = dispositionGroup_->selected() == kCreateNew;
      switch (chooser_->accept()) {
        case FileChooser::Outcome::accepted:
          context_.gedcomPath = chooser_->result();
          done(1);
          break;
        case FileChooser::Outcome::refused:
          context_.dialogs.beep();
          break;
        case FileChooser::Outcome::folderChanged:
          break;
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
