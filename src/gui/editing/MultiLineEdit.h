#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace kinvela {

// The multi-line text field of the editors and of the person dialog's address and notes:
// its text is Windows-1252 with CR LF line ends and holds fewer than 32000 characters,
// counted as stored (a line break is two). Enter inserts a line break, Ctrl+Enter goes to
// the dialog; Tab moves the focus. Getting the focus puts the caret at the beginning with
// nothing selected.
class MultiLineEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kCapacity = 31999;

  explicit MultiLineEdit(QWidget* parent = nullptr);

  // The text as stored: CR LF line ends.
  std::string text1252() const;
  // Shows text (CR LF, CR or LF line ends), even one longer than the field takes; the
  // field is then unmodified.
  void setText1252(std::string_view text);
  // Changed by the user since the text was set.
  bool isModified() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many stored characters can still be typed over the selection.
  int room() const;
  // text cut so that it fits the room.
  QString fitting(const QString& text) const;
};

}  // namespace kinvela
