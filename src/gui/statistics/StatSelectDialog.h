#pragma once

#include <cstdint>

#include "core/statistics/StatResult.h"
#include "gui/editing/PickListContext.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

class Help;
class PersonComboBox;
class Printouts;
class RadioGroup3D;
class SystemDialogs;
struct Database;

// STAT_SELECT, caption "Setup of statistics": one of the five statistics (111-115), the
// persons it counts (121-123 and the person list 129) and the destination (131 screen,
// 132 printer). "&OK" (200) computes it and opens its window, the dialog staying open
// underneath; "&Exit" (201) closes the dialog and every window it opened. The printer
// destination shows the chart in the printout window of printouts (none without).
class StatSelectDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kStatisticGroup = 110;
  static constexpr int kChildrenPerMarriageRadio = 111;
  static constexpr int kLifeLinesRadio = 115;
  static constexpr int kIncludeGroup = 120;
  static constexpr int kAllPersonsRadio = 121;
  static constexpr int kAncestorsRadio = 122;
  static constexpr int kDescendantsRadio = 123;
  static constexpr int kPersonCombo = 129;
  static constexpr int kDestinationGroup = 130;
  static constexpr int kScreenRadio = 131;
  static constexpr int kPrinterRadio = 132;
  static constexpr int kOkButton = 200;
  static constexpr int kExitButton = 201;
  static constexpr int kHelpButton = 999;
  static constexpr int kHelpContext = 16;

  StatSelectDialog(QWidget* owner, Database& database, Profile& profile, const Today& today,
                   SystemDialogs& dialogs, Help& help, std::int16_t& lastPickedRow,
                   Printouts* printouts = nullptr);
  // The windows go first: they draw from the result, which goes with the dialog.
  ~StatSelectDialog() override;

  void command(int id, int detail = 0) override;
  // Closing the setup closes the windows it opened.
  void done(int result) override;

  const StatResult& result() const { return result_; }

 private:
  void applyStatisticRules();
  void computeStatistic();
  void openWindow();
  void openPrintout();

  Database& database_;
  Profile& profile_;
  const Today& today_;
  SystemDialogs& dialogs_;
  Help& help_;
  Printouts* printouts_;
  PickListContext pickContext_;
  PersonComboBox* personCombo_;
  RadioGroup3D* statisticGroup_;
  RadioGroup3D* includeGroup_;
  RadioGroup3D* destinationGroup_;
  StatResult result_;
};

}  // namespace kinvela
