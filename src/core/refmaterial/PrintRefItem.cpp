/*
 * Prints one reference item by chaining four steps: work out the object file's path, read the
 * file, fetch the picture bytes if they are shown, and draw. A failed read returns before the
 * printer is touched.
 */
#include "core/refmaterial/PrintRefItem.h"

#include <system_error>
#include <variant>

#include "core/refmaterial/ObjectDrawing.h"

namespace kinvela {

const RefItem* firstMarkedForPrint(const Person& person) {
  for (const RefItem& item : person.refItems()) {
    if (item.isMarkedForPrint()) return &item;
  }
  return nullptr;
}

std::optional<ObjectFileError> printRefItem(const RefItem& item, Surface& printer, const Rect& rect,
                                            const std::filesystem::path& folder,
                                            std::string_view databaseFileName) {
  const auto file = objectFilePath(item, folder, databaseFileName);
  // A folder that cannot be made needs no report here, since the read below then fails with
  // cannotRead.
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  auto read = readObjectFile(file);
  if (const auto* error = std::get_if<ObjectFileError>(&read)) return *error;
  const RefObject& object = std::get<RefObject>(read);
  std::vector<std::uint8_t> picture;
  // An icon leaves picture empty and never calls objectBytes.
  if (object.presentation == RefObject::Presentation::picture) {
    auto bytes = objectBytes(object);
    if (!bytes) return ObjectFileError{ObjectFileError::Kind::cannotRead};
    picture = std::move(*bytes);
  }
  drawRefObject(printer, object, picture, fitKeepingAspect(object.size, rect));
  return std::nullopt;
}

}  // namespace kinvela
