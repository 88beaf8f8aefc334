#pragma once

#include <QLineEdit>
#include <string>

#include "gui/platform/HelpKey.h"

namespace kinvela {

struct FieldContext;

// The single-line entry field of the data dialogs. Its text is Windows-1252 (other
// characters cannot be typed). F1-F8 put the field macros in (Ctrl+F1-F8 store the
// field's text as the macro); a key with nothing stored leaves the field as it is, and
// F1 then opens help. Tab and Shift+Tab move within the field's dialog. With the date
// check on, reading the text checks it as a date (checkDateField).
class FieldEdit : public QLineEdit, public TakesF1 {
  Q_OBJECT

 public:
  static constexpr std::size_t kMaxMacro = 98;

  FieldEdit(FieldContext& context, int maxLength, QWidget* parent = nullptr);

  void setDateCheck(bool on) { dateCheck_ = on; }
  bool dateCheck() const { return dateCheck_; }

  // The text; with the date check on, the normalized or accepted date (and the modified
  // mark is cleared).
  std::string getText();
  // Fills the field: it is no longer modified.
  void setText1252(const std::string& text);
  // Typed in (the platform's modified mark), or replaced by a macro.
  bool isModified() const { return QLineEdit::isModified() || macroModified_; }
  bool macroModified() const { return macroModified_; }
  // F1 is the first macro while one is stored.
  bool takesF1() const override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void moveFocus(bool forward);

  FieldContext& context_;
  bool dateCheck_ = false;
  bool macroModified_ = false;
};

}  // namespace kinvela
