#pragma once

#include <QString>
#include <functional>
#include <string>

namespace kinvela::tool {

// What a painter writes a file with: it paints into the file of that name and returns an
// empty text, or says what went wrong.
using PaintInto = std::function<std::string(const QString& file)>;

// Paints into a temporary file and, once that holds a whole PNG or PDF, puts it in the
// place of file the way the program saves its own files. Qt's painters do not always
// report a write that failed halfway, so the finished bytes are checked; on any failure
// file stays as it was and no part of the new one is left behind.
std::string writePaintedFile(const std::string& file, const PaintInto& paint);

}  // namespace kinvela::tool
