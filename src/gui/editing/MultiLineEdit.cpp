#include "gui/editing/MultiLineEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <algorithm>

#include "core/text/Windows1252.h"
#include "gui/look/AcceleratorKey.h"
#include "gui/look/DialogLook.h"
#include "gui/platform/Drawing.h"
#include "gui/platform/QtText.h"

namespace kinvela {

namespace {

// Stored length of a text shown with LF line ends: each line break is CR LF.
int storedLength(const QString& shown) {
  return static_cast<int>(shown.size() + shown.count(QLatin1Char('\n')));
}

// The text as Qt shows it: one LF for each CR LF, lone CR or lone LF.
QString withLineFeeds(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Whether every character of text has a Windows-1252 code: others cannot be typed.
bool inWindows1252(const QString& text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return unicodeToWindows1252(c.unicode()) >= 0; });
}

}  // namespace

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  // The look's sunken edge: black above and left, white below and right, on grey.
  QPalette grey = palette();
  grey.setColor(QPalette::Base, toQColor(kLightGrey));
  grey.setColor(QPalette::Text, toQColor(kBlack));
  grey.setColor(QPalette::Dark, toQColor(kBlack));
  grey.setColor(QPalette::Light, toQColor(kWhite));
  setPalette(grey);
}

std::string MultiLineEdit::text1252() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return toWindows1252(text);
}

void MultiLineEdit::setText1252(std::string_view text) {
  // A stored text longer than the field takes is shown whole; only typing is limited.
  setPlainText(withLineFeeds(toQString(text)));
  document()->setModified(false);
}

bool MultiLineEdit::isModified() const { return document()->isModified(); }

int MultiLineEdit::room() const {
  const QString selected = textCursor().selection().toPlainText();
  return kCapacity - storedLength(toPlainText()) + storedLength(selected);
}

QString MultiLineEdit::fitting(const QString& text) const {
  int left = room();
  qsizetype end = 0;
  while (end < text.size()) {
    const int size = text[end] == QLatin1Char('\n') ? 2 : 1;
    if (size > left) break;
    left -= size;
    ++end;
  }
  return text.left(end);
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if ((enter && (event->modifiers() & Qt::ControlModifier)) || isAcceleratorKey(*event)) {
    event->ignore();
    return;
  }
  if (enter) {
    if (room() >= 2) insertPlainText(QStringLiteral("\n"));
    return;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.front().isPrint();
  if (printable && (storedLength(typed) > room() || !inWindows1252(typed))) return;
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  // Back in its window (after the help, a message or another program) the field goes on
  // where the typing stopped.
  if (event->reason() == Qt::ActiveWindowFocusReason) return;
  QTextCursor caret = textCursor();
  caret.movePosition(QTextCursor::Start);
  setTextCursor(caret);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  insertPlainText(fitting(withLineFeeds(source->text())));
}

}  // namespace kinvela
