#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

class Family;
class FieldEdit;
class RadioGroup3D;
struct Database;
struct FieldContext;

// MARRIAGE_DATA, caption "Marriage": the marriage of one family. Husband (101) and wife
// (102) by name, the children in family order (103), the marriage date (104, checked),
// place (105) and divorce date (106, checked), "Married" (111) or "Not married" (112).
// "Source" (200) edits the marriage's source; "OK" (201) stores everything and marks the
// database changed even when nothing changed; Escape stores nothing.
class MarriageDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kHusband = 101;
  static constexpr int kWife = 102;
  static constexpr int kChildren = 103;
  static constexpr int kDate = 104;
  static constexpr int kPlace = 105;
  static constexpr int kDivorceDate = 106;
  static constexpr int kMarriedGroup = 110;
  static constexpr int kMarried = 111;
  static constexpr int kNotMarried = 112;
  static constexpr int kSource = 200;
  static constexpr int kOk = 201;

  MarriageDialog(QWidget* owner, const Database& database, Family& family, FieldContext& fields);

  void command(int id, int detail = 0) override;

 private:
  void store();

  Family& family_;
  FieldContext& fields_;
  FieldEdit* dateEdit_;
  FieldEdit* divorceEdit_;
  RadioGroup3D* marriedGroup_;
};

}  // namespace kinvela
