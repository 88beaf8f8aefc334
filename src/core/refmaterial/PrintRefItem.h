#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/database/Person.h"
#include "core/database/RefItem.h"
#include "core/draw/Surface.h"
#include "core/refmaterial/ObjectFile.h"

namespace kinvela {

// The item a person sheet prints as its picture: the first one marked for print.
const RefItem* firstMarkedForPrint(const Person& person);

// Draws item's object on printer into rect made as large as it can be with the object's
// proportions, keeping rect's top-left corner. The object file is found below folder
// (the current folder) in the database's folder, which is made when missing. An object
// file, or the file it links to, that cannot be read gives its error and draws nothing.
std::optional<ObjectFileError> printRefItem(const RefItem& item, Surface& printer, const Rect& rect,
                                            const std::filesystem::path& folder,
                                            std::string_view databaseFileName);

}  // namespace kinvela
