#pragma once

#include <string>

#include "core/trees/TreeRequest.h"

namespace kinvela {
struct Database;
}

namespace kinvela::tool {

enum class PictureKind { png, pdf };

// Lays out the screen tree of request on an off-screen image and draws all of it there
// as the tree window shows it, into a PNG picture or a one-page PDF that fits the tree.
// An empty result on success, else what went wrong.
std::string writeTreePicture(const Database& database, const TreeRequest& request,
                             const std::string& file, PictureKind kind);

}  // namespace kinvela::tool
