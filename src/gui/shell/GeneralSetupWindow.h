#pragma once

#include <QRect>
#include <QWidget>
#include <array>

#include "gui/look/ControlHost.h"

namespace kinvela {

struct FieldContext;
class FileCardTab;
struct Profile;
class SetupPage;

// "General setup" (window class "filecardwindow"): a card-index window whose six tabs
// (810-812, 820-822) show the pages of the profile's settings, "Open/save" first. The
// pages write into the profile when the window closes ("&Exit" 100, or its close
// button); "Im/Export" writes at once. "&Reset" (101) asks and then restores every
// installation value and closes; "&Help" (999) shows topic 19. Modeless: made with
// WA_DeleteOnClose, it lives until closed. Ctrl+Tab and Ctrl+PgDn go to the next page,
// Ctrl+Shift+Tab and Ctrl+PgUp to the one before.
class GeneralSetupWindow : public QWidget, public ControlHost {
  Q_OBJECT

 public:
  static constexpr int kRows = 2;
  static constexpr int kColumns = 3;
  static constexpr int kExit = 100;
  static constexpr int kReset = 101;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 19;
  static constexpr QRect kPageArea{10, 60, 348, 200};  // below the two rows of tabs
  static constexpr QSize kTabSize{116, 25};

  GeneralSetupWindow(Profile& profile, FieldContext& fields, QWidget* parent = nullptr);
  ~GeneralSetupWindow() override;

  // Tab id of (row, column), both from 1: 800 + 10 x row + column - 1.
  static int tabId(int row, int column) { return 800 + 10 * row + column - 1; }
  // Where tab (row, column) lies while chosenRow is the front row.
  static QRect tabRect(int row, int column, int chosenRow);

  void showPage(int row, int column);
  // The page step pages after the current one, in page order and round.
  void stepPage(int step);
  // Page 1..6: (row, column) is page 3 x (row - 1) + column.
  SetupPage* page(int index) const { return pages_[static_cast<std::size_t>(index - 1)]; }
  FileCardTab* tab(int row, int column) const;
  int currentRow() const { return row_; }
  int currentColumn() const { return column_; }

  void command(int id, int detail = 0) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void reset();
  // Every page writes its values, once.
  void writePages();

  Profile& profile_;
  FieldContext& fields_;
  std::array<SetupPage*, kRows * kColumns> pages_{};
  int row_ = 0;
  int column_ = 0;
  bool written_ = false;
};

}  // namespace kinvela
