/*
 * Turns a plain F1 press into a help request by filtering the events of the whole application. The
 * filter lets the key through when a TakesF1 widget wants it; otherwise it looks for a context
 * from the widget upwards and asks Help for that topic or the index.
 */
#include "gui/platform/HelpKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "gui/platform/Help.h"

namespace kinvela {

namespace {
constexpr const char* kContextProperty = "helpContext";
bool takesF1(const QWidget* widget) {
  const auto* user = dynamic_cast<const TakesF1*>(widget);
  return user != nullptr && user->takesF1();
}

bool isPlainF1(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  return key.key() == Qt::Key_F1 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
}  // namespace

void setHelpContext(QWidget& window, int context) { window.setProperty(kContextProperty, context); }

int helpContextOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    // A widget without the property yields 0, so the search goes on to its parent, across window
    // borders too.
    if (const int context = widget->property(kContextProperty).toInt(); context > 0) return context;
  }
  return 0;
}

HelpKey::HelpKey(Help& help) : help_(help) {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->installEventFilter(this);
}

HelpKey::~HelpKey() {
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  if (!isPlainF1(*event) || !watched->isWidgetType()) return false;
  // The key reaches the focus first and then, when it is not taken, each parent in turn.
  auto* widget = static_cast<QWidget*>(watched);
  // The focus widget is asked as well, because a key it ignored arrives here again for its parent.
  if (takesF1(widget) || takesF1(widget->window()->focusWidget())) return false;
  if (const int context = helpContextOf(widget)) {
    help_.showTopic(context, widget->window());
  } else {
    help_.showIndex(widget->window());
  }
  // Taken here, the key goes to no parent, so help opens once.
  return true;
}

}  // namespace kinvela
