#pragma once

#include <memory>

#include "gui/editing/PickListContext.h"
#include "gui/gedcom/GedcomContext.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

class FileChooser;
class PersonComboBox;
class RadioGroup3D;

// EXPORT_SELECT, "Export": the file's name and folder (the chooser without its file
// list), what to include (radio buttons 111-116, modes 1-6) and the person modes 2-6
// start from (combo box 200). "&Ok" writes the file and the dialog stays open for
// another; "&Exit" closes it.
class ExportDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kExit = 100;
  static constexpr int kOk = 101;
  static constexpr int kIncludeGroup = 110;
  static constexpr int kAllPersons = 111;
  static constexpr int kFamily = 116;
  static constexpr int kPersonCombo = 200;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 26;

  ExportDialog(QWidget* owner, const GedcomContext& context);
  ~ExportDialog() override;

  void command(int id, int detail = 0) override;
  // 1-6: the radio button that is on, less 110.
  int includeMode() const;

 private:
  void exportFile();

  GedcomContext context_;
  PickListContext pickContext_;
  std::unique_ptr<FileChooser> chooser_;
  PersonComboBox* personCombo_ = nullptr;
  RadioGroup3D* includeGroup_ = nullptr;
};

}  // namespace kinvela
