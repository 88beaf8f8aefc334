#pragma once

#include <QString>

#include "gui/gedcom/GedcomContext.h"

class QWidget;

namespace kinvela {

class ImportStatusWindow;

// Imports the GEDCOM file at path into the open database (or, when createNew, as the new
// database named after the file) on this one thread, with the hour-glass and the progress
// meter over owner; the windows are repainted as it goes. A file that cannot be read, is
// not GEDCOM or is the database's own file is refused with its message, and the database
// and its name stay as they were: nullptr. Otherwise the import result window, shown.
ImportStatusWindow* importGedcomFile(QWidget* owner, const GedcomContext& context,
                                     const QString& path, bool createNew);

}  // namespace kinvela
