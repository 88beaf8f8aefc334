#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

class Family;
struct Database;

// USE_MARRIAGE, caption "Marriage": one family — husband (101), wife (102), the children
// in alphabetical order (103), marriage date (104) and place (105), all read-only — and
// "Is this the marriage to be used ?". "&Yes" (106) ends with kYes, "&No" (107) with
// kNo; Escape answers no.
class MarriageQuestion : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kYes = 0;
  static constexpr int kNo = 1;
  static constexpr int kHusband = 101;
  static constexpr int kWife = 102;
  static constexpr int kChildren = 103;
  static constexpr int kDate = 104;
  static constexpr int kPlace = 105;
  static constexpr int kYesButton = 106;
  static constexpr int kNoButton = 107;

  MarriageQuestion(const Database& database, const Family& family, QWidget* parent = nullptr);

  void command(int id, int detail = 0) override;
  void reject() override;
};

}  // namespace kinvela
