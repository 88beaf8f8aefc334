#include "gui/platform/WaitCursor.h"

#include <QApplication>
#include <QCursor>

namespace kinvela {

// Qt keeps the override cursors as a stack, which is what nesting needs.

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

ArrowCursor::ArrowCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }

ArrowCursor::~ArrowCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace kinvela
