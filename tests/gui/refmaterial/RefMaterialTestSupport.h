#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

#include "../shell/ShellTestSupport.h"
#include "GuiTestSupport.h"
#include "core/database/Database.h"
#include "gui/refmaterial/RefMaterial.h"

namespace kinvela {
class ReferenceViewer;
}

namespace kinvela::test {

// A database SMITH.GEN with person 1 in a fresh current folder, so its object files go
// to SMITH/ there; dialogs and help record what they would show.
class RefMaterialFixture {
 public:
  RefMaterialFixture();
  ~RefMaterialFixture();

  Person& person() { return *database.persons.personByNumber(1); }
  // The viewer that is open (the last one opened), or nullptr.
  static ReferenceViewer* openViewer();
  static void closeViewers();
  // Answers the description dialog with text once it opens.
  static void describeAs(const QString& text);
  // A picture with a pattern in every pixel, portrait when width < height.
  static QImage patternImage(int width, int height);
  // Writes a file with bytes in the current folder; its full path.
  QString writeFile(const QString& name, const QByteArray& bytes) const;

  CurrentFolder folder;
  Database database;
  ScriptedDialogs dialogs;
  RecordingHelp help{dialogs};
  RefMaterialContext context{dialogs, help, database};
};

}  // namespace kinvela::test
