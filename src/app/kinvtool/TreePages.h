#pragma once

#include <string>

#include "core/draw/LogFont.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {
struct Database;
}

namespace kinvela::tool {

// Lays out the printed tree of request on A4 pages of a 300-dpi PDF printer with
// treeFont, as the print window does, and prints every page into the PDF file. An empty
// result on success, else what went wrong.
std::string writeTreePages(const Database& database, const TreeRequest& request,
                           PrintOutput output, const LogFont& treeFont, const std::string& file);

}  // namespace kinvela::tool
