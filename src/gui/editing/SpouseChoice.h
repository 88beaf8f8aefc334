#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

class Person;
struct Database;

// SELECT_SPOUSE, caption "Select spouse": the person's name (label 100) and list 101 —
// "None of the listed", then the other spouse of each marriage in order ("Unknown" when
// there is none). "OK" (102) ends with the selected row; Escape answers "None of the
// listed" (0).
class SpouseChoice : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kName = 100;
  static constexpr int kList = 101;
  static constexpr int kOk = 102;

  SpouseChoice(const Database& database, const Person& person, QWidget* parent = nullptr);

  void command(int id, int detail = 0) override;
  void reject() override;
};

}  // namespace kinvela
