#pragma once

#include <string>

#include "core/dates/Today.h"
#include "core/trees/PrintPages.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {
struct Database;
struct Profile;
}  // namespace kinvela

namespace kinvela::tool {

// Lays out the printed tree of request on A4 pages of a 300-dpi PDF printer with the
// profile's tree font, as the print window does, and prints every page into the PDF
// file; a book with the "Index" option goes on with the pages of its index. An empty
// result on success, else what went wrong.
std::string writeTreePages(const Database& database, const TreeRequest& request, PrintOutput output,
                           const Profile& profile, const Today& today, const std::string& file);

}  // namespace kinvela::tool
