/*
 * Checks a date typed into an entry field and lets the user correct it when it does not parse.
 * checkDateField is the way in: a valid date returns at once in normalized form, and only an
 * invalid one opens the dialog, whose value() becomes the result. value_ carries the text through
 * the dialog and changes only when Fixed-Ok is pressed.
 */
#include "gui/shell/DateErrorDialog.h"

#include <QLineEdit>

#include "core/shell/Profile.h"
#include "gui/platform/Help.h"
#include "gui/platform/HelpKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/shell/FieldContext.h"

namespace kinvela {

DateErrorDialog::DateErrorDialog(QWidget* parent, const std::string& text, DateFormat format,
                                 const Today& today, Help& help)
    : Dialog3D(parent, QStringLiteral("DATEERROR"), QStringLiteral("Error in date-format"),
               QSize(180, 76)),
      format_(format),
      today_(today),
      help_(help),
      value_(text.substr(0, kMaxText)) {
  setHelpContext(*this, kHelpTopic);
  addStatic(
      -1,
      QStringLiteral("The date does not fit the chosen date-format. Correct it and press Fixed-Ok, "
                     "or keep it as it stands with Accept."),
      QRect(8, 6, 164, 24));
  auto* edit = place(new QLineEdit(toQString(value_), this), kEdit, QRect(8, 34, 164, 12));
  edit->setMaxLength(kMaxText);
  addButton(kAccept, QStringLiteral("&Accept"), QRect(8, 54, 50, 14));
  addButton(kFixedOk, QStringLiteral("&Fixed-Ok"), QRect(65, 54, 50, 14), true);
  addButton(kHelp, QStringLiteral("&Help"), QRect(122, 54, 50, 14));
  edit->setFocus();
  edit->selectAll();
}

void DateErrorDialog::command(int id, int) {
  if (id == kAccept) {
    done(1);
  } else if (id == kFixedOk) {
    // The edited text is stored before it is parsed, so after a failed try the dialog stays open
    // and Accept returns that try, not edits made since.
    value_ = toWindows1252(control<QLineEdit>(kEdit)->text()).substr(0, kMaxText);
    const DateRecord date = parseDateText(value_, format_, today_);
    if (date.valid) {
      value_ = date.outputText;
      done(0);
    }
  } else if (id == kHelp) {
    help_.showTopic(kHelpTopic, this);
  }
}

std::string checkDateField(const std::string& text, const FieldContext& context, QWidget* owner) {
  const std::string input = text.substr(0, DateErrorDialog::kMaxText);
  const DateFormat format = context.profile.dateFormat;
  // The flag is a reference member, so it can be set through the const context; this happens
  // before parsing and so also for an unchanged date.
  context.databaseChanged = true;
  const DateRecord date = parseDateText(input, format, context.today);
  if (date.valid) return date.outputText;
  context.dialogs.beep();
  DateErrorDialog dialog(owner, input, format, context.today, context.help);
  dialog.exec();
  return dialog.value();
}

}  // namespace kinvela
