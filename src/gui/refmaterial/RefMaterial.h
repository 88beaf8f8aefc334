#pragma once

#include <QList>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/database/Database.h"
#include "core/database/Person.h"
#include "core/refmaterial/ObjectFile.h"

class QWidget;

namespace kinvela {

class Help;
class ReferenceViewer;
class SystemDialogs;

// What the reference material uses of the program around it.
struct RefMaterialContext {
  SystemDialogs& dialogs;
  Help& help;
  const Database& database;  // its file name names the folder of the object files
};

// The messages of the reference material: string n with the object name, caption
// "Kinvela".
namespace refMessage {
constexpr int cannotRead = 73;
constexpr int wrongFormat = 74;
constexpr int cannotWrite = 75;
constexpr int cannotCreate = 76;
}  // namespace refMessage
void showRefMessage(SystemDialogs& dialogs, QWidget* owner, int n, const std::string& objectName);
// The same naming a file of the desktop's own.
void showRefMessage(SystemDialogs& dialogs, QWidget* owner, int n, const QString& file);

// <current folder>/<database name>/<objectName>; the folder is made when missing.
std::filesystem::path objectFileOf(const RefItem& item, const Database& database);

// The modes of createRefItem.
namespace refMode {
constexpr int linkFromClipboard = 1;
constexpr int embedFromClipboard = 2;
constexpr int dropped = 4;
}  // namespace refMode

// A new item of person, named with its refCounter (which the caller has increased): asks
// for the description ("Beskrivelse"), makes the object from the clipboard (modes 1 and
// 2) or links the first of droppedFiles (mode 4), writes its object file and opens a
// viewer on it. nullopt, and no file, when there is no object to make.
std::optional<RefItem> createRefItem(QWidget* owner, const Person& person, int mode,
                                     const QList<QString>& droppedFiles,
                                     RefMaterialContext& context);

// The same for a file the user chose: embedded whole; one that cannot be read is named
// (message 73) and gives no item.
std::optional<RefItem> createRefItemFromFile(QWidget* owner, const Person& person,
                                             const QString& file, RefMaterialContext& context);

// Reads the item's object file and opens a viewer on it; a file that cannot be read or
// has the wrong format (or a linked file that is gone) gives its message and no viewer.
ReferenceViewer* showRefItem(QWidget* owner, const RefItem& item, RefMaterialContext& context);

}  // namespace kinvela
