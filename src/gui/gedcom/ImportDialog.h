#pragma once

#include <QString>
#include <memory>

#include "gui/gedcom/GedcomContext.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

class FileChooser;
class RadioGroup3D;

// IMPORT_SELECT, "Import": the GEDCOM file (the chooser with files and folders) and what
// the import does with it: 111 "Create new database" or 112 "Add to" the open database.
// "&Ok" (or a double-clicked file) closes with 1 once the chooser accepts the name, and the
// path goes into the shared GEDCOM path; "&Exit" closes with 2.
class ImportDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kExit = 100;
  static constexpr int kOk = 101;
  static constexpr int kDispositionGroup = 110;
  static constexpr int kCreateNew = 111;
  static constexpr int kAddTo = 112;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 25;

  ImportDialog(QWidget* owner, const GedcomContext& context);
  ~ImportDialog() override;

  void command(int id, int detail = 0) override;
  // After OK: whether 111 was on.
  bool createNewDatabase() const { return createNewDatabase_; }

 private:
  GedcomContext context_;
  std::unique_ptr<FileChooser> chooser_;
  RadioGroup3D* dispositionGroup_ = nullptr;
  bool createNewDatabase_ = true;
};

}  // namespace kinvela
