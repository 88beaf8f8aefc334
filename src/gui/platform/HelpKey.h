#pragma once

#include <QObject>

class QWidget;

namespace kinvela {

class Help;

// The help contexts of the windows that have no "&Help" button of their own.
inline constexpr int kMainWindowHelp = 4;
inline constexpr int kFileCommandsHelp = 5;
inline constexpr int kFileDialogsHelp = 6;
inline constexpr int kDatabaseInformationHelp = 7;

// A window's help context: F1 in it, or in any window it owns that has none of its own,
// opens that topic.
void setHelpContext(QWidget& window, int context);
// The context of the nearest widget from widget up through its parents and owners that
// has one; 0 when none does.
int helpContextOf(const QWidget* widget);

// A widget that puts F1 to a use of its own (the entry fields' text macros) derives from
// this: while takesF1() is true, F1 with the focus there opens no help.
class TakesF1 {
 public:
  virtual bool takesF1() const = 0;

 protected:
  ~TakesF1() = default;
};

// F1 anywhere in the application, modal dialogs included, opens help at the context of
// the widget it was pressed in (the index when there is none). Installed on the
// application while it lives.
class HelpKey : public QObject {
  Q_OBJECT

 public:
  explicit HelpKey(Help& help);
  ~HelpKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Help& help_;
};

}  // namespace kinvela
