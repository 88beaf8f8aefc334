#pragma once

#include <string>

#include "core/dates/DateParser.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

struct FieldContext;
class Help;

// DATEERROR, caption "Error in date-format": shows a date that does not fit the date
// format in edit 101. "&Accept" (102) closes with 1 and keeps the text as last submitted;
// "&Fixed-Ok" (103) tries the edited text and closes with 0 once it is valid; "&Help"
// (999) shows help topic 21. Closed in any other way, the text as last submitted stays.
class DateErrorDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kEdit = 101;
  static constexpr int kAccept = 102;
  static constexpr int kFixedOk = 103;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 21;
  static constexpr int kMaxText = 19;

  DateErrorDialog(QWidget* parent, const std::string& text, DateFormat format, const Today& today,
                  Help& help);

  // The field's value once the dialog has closed: normalized after a valid Fixed-Ok,
  // else the text as last submitted.
  const std::string& value() const { return value_; }

  void command(int id, int detail = 0) override;

 private:
  DateFormat format_;
  const Today& today_;
  Help& help_;
  std::string value_;
};

// The date check of a date entry field: text (at most 19 characters) parsed with the
// profile's date format; the normalized date when valid, else what DATEERROR (opened with
// a beep) gives. databaseChanged is set in every case.
std::string checkDateField(const std::string& text, const FieldContext& context, QWidget* owner);

}  // namespace kinvela
