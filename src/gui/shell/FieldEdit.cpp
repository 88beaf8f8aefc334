/*
 * Implements an entry field with function-key macros, Windows-1252 input and an optional date
 * check. Key events reach event() first, which keeps Tab for moveFocus(), and the rest go on to
 * keyPressEvent(), where macros are stored or put in. The macros and the databaseChanged flag live
 * in the FieldContext held by reference, so fields given the same context share them and it must
 * outlive them.
 */
#include "gui/shell/FieldEdit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QValidator>

#include "core/text/Windows1252.h"
#include "gui/look/AcceleratorKey.h"
#include "gui/platform/QtText.h"
#include "gui/platform/HelpKey.h"
#include "gui/shell/DateErrorDialog.h"
#include "gui/shell/FieldContext.h"
#include "gui/shell/GreyDialog.h"

namespace kinvela {

namespace {

constexpr int kMacroKeys = 8;

// Lets through only what Windows-1252 can hold, so nothing typed is lost on the way in.
class Windows1252Validator : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid makes QLineEdit drop the edit at once. UCS-4 is used so that a character outside the
  // basic plane is tested as one code, not as two surrogate halves.
  State validate(QString& input, int&) const override {
    for (const char32_t c : input.toUcs4()) {
      if (unicodeToWindows1252(c) < 0) return Invalid;
    }
    return Acceptable;
  }
};

// The dialog a field belongs to: the nearest page or dialog around it.
QWidget* dialogOf(QWidget* field) {
  for (QWidget* w = field->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<GreyDialog*>(w) || qobject_cast<QDialog*>(w) || w->isWindow()) return w;
  }
  return field->window();
}

bool takesTab(const QWidget* w) {
  return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

FieldEdit::FieldEdit(FieldContext& context, int maxLength, QWidget* parent)
    : QLineEdit(parent), context_(context) {
  setMaxLength(maxLength);
  setValidator(new Windows1252Validator(this));
}

bool FieldEdit::takesF1() const { return !context_.fieldMacros[0].empty(); }

std::string FieldEdit::getText() {
  const std::string text = toWindows1252(QLineEdit::text());
  if (!dateCheck_) return text;
  // Reading is not passive here: an invalid date opens a dialog, and each further call checks
  // again. The result is returned but not put into the field.
  std::string value = checkDateField(text, context_, this);
  setModified(false);
  macroModified_ = false;
  return value;
}

void FieldEdit::setText1252(const std::string& text) {
  setText(toQString(text));
  // setText() clears QLineEdit's own modified mark, so with this both marks are down.
  macroModified_ = false;
}

bool FieldEdit::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Caught here because QWidget::event() would use Tab to move the focus before keyPressEvent()
    // saw it. Shift+Tab may arrive as Backtab or as Tab with Shift, and both go backward.
    if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
      moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QLineEdit::event(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (isAcceleratorKey(*event)) {
    event->ignore();
    return;
  }
  // F1 gives 0 and F8 gives 7. Other keys fall outside the range and go straight to QLineEdit.
  const int k = event->key() - Qt::Key_F1;
  if (k >= 0 && k < kMacroKeys) {
    std::string& macro = context_.fieldMacros[static_cast<std::size_t>(k)];
    if (event->modifiers() & Qt::ControlModifier) {
      macro = toWindows1252(text()).substr(0, kMaxMacro);
    } else if (!macro.empty()) {
      // An empty macro would wipe the field: a key pressed by chance, or F1 for help.
      setText(toQString(macro));
      // Needed because setText() has just cleared the platform's mark, and isModified() would
      // otherwise miss the change.
      macroModified_ = true;
      context_.databaseChanged = true;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::moveFocus(bool forward) {
  QWidget* dialog = dialogOf(this);
  // The focus chain is a ring through the whole window, so widgets outside the dialog are passed
  // over. Coming back to this field means no other one takes Tab, and the focus stays.
  for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
       w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
    if (dialog->isAncestorOf(w) && takesTab(w)) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

}  // namespace kinvela
