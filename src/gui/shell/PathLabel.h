#pragma once

#include <QString>
#include <QWidget>

namespace kinvela {

// A static text of the dialog look for a file or folder path: one line, shortened in the
// middle when it is too long (the whole path is its tool tip), and drawn as the file
// system spells it, with letters that Windows-1252 lacks.
class PathLabel : public QWidget {
  Q_OBJECT

 public:
  explicit PathLabel(QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  // What the label shows at its present width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
};

}  // namespace kinvela
