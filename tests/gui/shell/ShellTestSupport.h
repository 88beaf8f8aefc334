#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

#include "GuiTestSupport.h"

class QListWidget;
class QWidget;

// Test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kinvela::test {

// A fresh folder that is the process's current folder while the object lives.
class CurrentFolder {
 public:
  CurrentFolder();
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

  // The folder's canonical path, without a trailing "/".
  const QString& path() const { return path_; }
  QString file(const QString& name) const { return path_ + u'/' + name; }
  void write(const QString& name, const QByteArray& bytes = "x") const;

 private:
  QTemporaryDir folder_;
  QString path_;
  QString previous_;
};

// Clicks the button registered under id in dialog.
void clickControl(QWidget& dialog, int id);
// Replaces the text of the edit registered under id as a user would type it.
void typeInto(QWidget& dialog, int id, const QString& text);
// The texts of a list, in order.
QStringList itemsOf(const QListWidget& list);
// Clicks (double-clicks) the item with text in list; a test failure when there is none.
void clickItem(QListWidget& list, const QString& text);
void doubleClickItem(QListWidget& list, const QString& text);

}  // namespace kinvela::test
