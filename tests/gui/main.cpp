/*
 * Prepares Qt and the dialog look before any test runs.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include "gui/look/DialogLook.h"

// One offscreen application for every gui test.
int main(int argc, char** argv) {
  // QApplication picks its platform when constructed, so this comes first; a value already set is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  kinvela::initDialogLook();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
