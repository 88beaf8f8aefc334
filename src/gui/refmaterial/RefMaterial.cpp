/*
 * Makes reference items for a person and shows them, keeping each object in a file of its own.
 * Both ways of creating an item go through makeItem, which differs only in the callback that
 * supplies the object. It asks for a description, makes the object, writes the file and opens a
 * viewer, in that order. Showing an existing item reads the file back first. Failures to write or
 * read that file are reported in a message box, and the caller gets an empty result.
 */
#include "gui/refmaterial/RefMaterial.h"

#include <QClipboard>
#include <QGuiApplication>
#include <system_error>
#include <variant>

#include "core/refmaterial/ObjectDrawing.h"
#include "gui/platform/QtText.h"
#include "gui/platform/SystemDialogs.h"
#include "gui/platform/WaitCursor.h"
#include "gui/refmaterial/DescriptionDialog.h"
#include "gui/refmaterial/ObjectMaking.h"
#include "gui/refmaterial/ReferenceViewer.h"

namespace kinvela {

namespace {

constexpr const char* kCreateCaption = "Beskrivelse";

// The item is returned only when its file has been written, so a caller never receives one without
// a file.
std::optional<RefItem> makeItem(QWidget* owner, const Person& person,
                                const std::function<std::optional<RefObject>()>& makeObject,
                                RefMaterialContext& context) {
  // The name is built from the person's number and counter, so the counter must be raised before
  // the call for a new name.
  RefItem item{1, "", makeObjectName(person.number(), person.refCounter())};
  // Cancelling the question does not stop the work: the item is made with an empty description.
  const QString description =
      askDescription(owner, QString::fromLatin1(kCreateCaption), QString()).value_or(QString());
  item.description = toWindows1252(description.left(DescriptionDialog::kMaxLength));
  std::optional<RefObject> object;
  {
    // The block ends the hour-glass before any message box or viewer appears.
    WaitCursor wait;
    object = makeObject();
  }
  if (!object) return std::nullopt;
  const auto file = objectFileOf(item, context.database);
  if (const auto error = writeObjectFile(file, *object)) {
    showRefMessage(
        context.dialogs, owner,
        *error == FileWriteError::cannotCreate ? refMessage::cannotCreate : refMessage::cannotWrite,
        item.objectName);
    return std::nullopt;
  }
  // The object is moved away here, so this must follow the writing of the file.
  auto* viewer = new ReferenceViewer(owner, item, file, std::move(*object), context);
  viewer->show();
  return item;
}

}  // namespace

void showRefMessage(SystemDialogs& dialogs, QWidget* owner, int n, const std::string& objectName) {
  showRefMessage(dialogs, owner, n, toQString(objectName));
}

void showRefMessage(SystemDialogs& dialogs, QWidget* owner, int n, const QString& file) {
  QString text = uiText(n);
  text.replace(QStringLiteral("%s"), file);
  dialogs.messageBox(owner, text, QStringLiteral("Kinvela"));
}

// Also creates the folder, even when the caller only wants to read. Errors are not reported here.
std::filesystem::path objectFileOf(const RefItem& item, const Database& database) {
  std::error_code ignored;
  const auto file = objectFilePath(item, std::filesystem::current_path(ignored), database.fileName);
  std::filesystem::create_directories(file.parent_path(), ignored);
  return file;
}

std::optional<RefItem> createRefItem(QWidget* owner, const Person& person, int mode,
                                     const QList<QString>& droppedFiles,
                                     RefMaterialContext& context) {
  return makeItem(
      owner, person,
      [&]() -> std::optional<RefObject> {
        // Runs after the description is entered, so the clipboard is read at that moment. Of
        // several dropped files only the first is used.
        if (mode == refMode::dropped) {
          if (droppedFiles.isEmpty()) return std::nullopt;
          return objectFromFile(droppedFiles.first(), RefObject::Kind::link);
        }
        return objectFromClipboard(QGuiApplication::clipboard()->mimeData(), mode);
      },
      context);
}

std::optional<RefItem> createRefItemFromFile(QWidget* owner, const Person& person,
                                             const QString& file, RefMaterialContext& context) {
  // Tells an unreadable file from a failed write, which makeItem has already reported; without it
  // the user would get two messages.
  bool unreadable = false;
  auto item = makeItem(
      owner, person,
      [&] {
        auto object = objectFromFile(file, RefObject::Kind::embedded);
        unreadable = !object;
        return object;
      },
      context);
  // Not passed over in silence: the user chose this file.
  if (unreadable) showRefMessage(context.dialogs, owner, refMessage::cannotRead, file);
  return item;
}

ReferenceViewer* showRefItem(QWidget* owner, const RefItem& item, RefMaterialContext& context) {
  const auto file = objectFileOf(item, context.database);
  auto read = readObjectFile(file);
  if (const auto* error = std::get_if<ObjectFileError>(&read)) {
    showRefMessage(context.dialogs, owner, error->message(), item.objectName);
    return nullptr;
  }
  RefObject& object = std::get<RefObject>(read);
  std::error_code ec;
  // A link depends on its target still being there. With ec the check does not throw, and an error
  // counts as a missing file.
  if (object.kind == RefObject::Kind::link &&
      !std::filesystem::is_regular_file(object.fileName, ec)) {
    showRefMessage(context.dialogs, owner, refMessage::cannotRead, item.objectName);
    return nullptr;
  }
  auto* viewer = new ReferenceViewer(owner, item, file, std::move(object), context);
  viewer->show();
  return viewer;
}

}  // namespace kinvela
