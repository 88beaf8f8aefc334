#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/refmaterial/ObjectFile.h"

class QMimeData;

namespace kinvela {

// How New makes an object from what the clipboard holds: 0 nothing it can use, 1 a link
// to a copied file, 2 an embedded copy of a picture. A copied file could also be
// embedded; the link is offered, as for the platform's own objects.
int clipboardMode(const QMimeData* clipboard);

// The object of the file at path, embedded whole or linked; nullopt when the file
// cannot be read (or is too large to embed).
std::optional<RefObject> objectFromFile(const QString& path, RefObject::Kind kind);

// Mode 1: a link to the first copied file; mode 2: a copied picture, or the first copied
// file, embedded. nullopt when the clipboard holds nothing for the mode.
std::optional<RefObject> objectFromClipboard(const QMimeData* clipboard, int mode);

// The local files among urls (a drop or a file manager's copy).
QList<QString> localFiles(const QList<QUrl>& urls);

// Shows object as a picture with its pixel size when its bytes are one Qt can read,
// otherwise as its type's icon and name.
void setPresentation(RefObject& object, const QByteArray& bytes);

}  // namespace kinvela
