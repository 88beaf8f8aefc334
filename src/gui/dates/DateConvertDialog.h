#pragma once

#include <memory>

#include "core/database/Database.h"
#include "core/dates/DateConversion.h"
#include "gui/look/Dialog3D.h"

class QListWidget;

namespace kinvela {

class Help;
class Static3D;
class SystemDialogs;

// DATECONVERT, caption "Conversion of date-format": converts every date of the database
// from the format chosen in "Now" (200) to the one chosen in "After" (201). "&Start" (101)
// runs the conversion; at a date that does not parse it waits with the date in edit 100
// for "&Accept" (104: keep it) or "&Fixed-Ok" (105: store the edited text and parse it
// again); the static 110 above it says whose date that is. When every date is done,
// message 11 and the dialog closes. "&Exit" (102) closes it at any time; what was
// converted stays converted. "&Help" (999): topic 20. The profile's date format is not
// changed.
class DateConvertDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kNowList = 200;
  static constexpr int kAfterList = 201;
  static constexpr int kDateEdit = 100;
  static constexpr int kWhoseDate = 110;  // "Birth of person 12, Hans Jensen"
  static constexpr int kStart = 101;
  static constexpr int kExit = 102;
  static constexpr int kAccept = 104;
  static constexpr int kFixedOk = 105;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 20;
  static constexpr int kMaxText = 19;
  static constexpr int kConvertedMessage = 11;  // "All dates are now converted"

  // current: the profile's date format, selected in "Now".
  DateConvertDialog(QWidget* parent, Database& database, DateFormat current, const Today& today,
                    SystemDialogs& dialogs, Help& help);
  ~DateConvertDialog() override;

  void command(int id, int detail = 0) override;

  // The run once "&Start" was pressed, else nullptr.
  const DateConversion* conversion() const { return conversion_.get(); }

 private:
  void start();
  // Shows where the run stopped, or closes the dialog when it is over.
  void follow(DateConversion::State state);

  Database& database_;
  const Today& today_;
  SystemDialogs& dialogs_;
  Help& help_;
  QListWidget* nowList_;
  QListWidget* afterList_;
  Static3D* whoseDate_;
  std::unique_ptr<DateConversion> conversion_;
};

}  // namespace kinvela
