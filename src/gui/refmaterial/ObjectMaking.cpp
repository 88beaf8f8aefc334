/*
 * Turns files and clipboard contents into reference objects. A file is read whole, its type is
 * found from name and bytes, and it becomes a link or an embedded copy; a bare clipboard image is
 * first encoded as PNG. Both ways end in setPresentation, which decides between picture and icon
 * from the bytes.
 */
#include "gui/refmaterial/ObjectMaking.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QMimeDatabase>
#include <algorithm>

#include "core/refmaterial/ObjectDrawing.h"

namespace kinvela {

namespace {

// The object file keeps the whole file in memory when it is read; a limit keeps that sane.
constexpr qint64 kMaxEmbeddedSize = 256 * 1024 * 1024;
constexpr int kMaxSide = 32767;
// The type of a file the desktop's MIME database (or its absence) says nothing about.
constexpr const char* kUnknownType = "application/octet-stream";

// Empty when there is no clipboard data or no usable local file in it; later files are ignored.
QString firstCopiedFile(const QMimeData* clipboard) {
  if (!clipboard || !clipboard->hasUrls()) return {};
  const QList<QString> files = localFiles(clipboard->urls());
  return files.isEmpty() ? QString() : files.first();
}

std::vector<std::uint8_t> toBytes(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

// The file test comes first, so a clipboard offering both a file and an image gives 1, the link.
int clipboardMode(const QMimeData* clipboard) {
  if (!firstCopiedFile(clipboard).isEmpty()) return 1;
  if (clipboard && clipboard->hasImage()) return 2;
  return 0;
}

QList<QString> localFiles(const QList<QUrl>& urls) {
  QList<QString> files;
  for (const QUrl& url : urls) {
    // Folders, missing files and remote URLs drop out here, so the first entry is the first usable
    // one.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
      files.push_back(url.toLocalFile());
  }
  return files;
}

void setPresentation(RefObject& object, const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  // Asks for the size without decoding the whole picture. A format that reports no size ends up as
  // an icon.
  const QSize size = reader.canRead() ? reader.size() : QSize();
  if (size.isValid() && !size.isEmpty()) {
    object.presentation = RefObject::Presentation::picture;
    // Each side is capped by itself: 40000 x 100 becomes 32767 x 100.
    object.size = {std::min(size.width(), kMaxSide), std::min(size.height(), kMaxSide)};
  } else {
    object.presentation = RefObject::Presentation::icon;
    object.size = kIconPresentationSize;
  }
}

std::optional<RefObject> objectFromFile(const QString& path, RefObject::Kind kind) {
  QFile file(path);
  const QFileInfo info(path);
  // The size is tested before reading, and for links too, since their bytes are also read for the
  // type and presentation.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxEmbeddedSize) return std::nullopt;
  const QByteArray bytes = file.readAll();
  RefObject object;
  object.kind = kind;
  // A link needs the absolute path to be found again from another working folder; an embedded
  // object keeps just its name.
  object.fileName =
      QFile::encodeName(kind == RefObject::Kind::link ? info.absoluteFilePath() : info.fileName())
          .toStdString();
  const QString type = QMimeDatabase().mimeTypeForFileNameAndData(path, bytes).name();
  object.mimeType = type.isEmpty() ? kUnknownType : type.toStdString();
  if (kind == RefObject::Kind::embedded) object.content = toBytes(bytes);
  setPresentation(object, bytes);
  return object;
}

// Tests the clipboard again instead of relying on an earlier clipboardMode(), as its contents can
// change in between.
std::optional<RefObject> objectFromClipboard(const QMimeData* clipboard, int mode) {
  const QString copied = firstCopiedFile(clipboard);
  if (mode == 1) {
    if (copied.isEmpty()) return std::nullopt;
    return objectFromFile(copied, RefObject::Kind::link);
  }
  if (mode != 2) return std::nullopt;
  if (!copied.isEmpty()) return objectFromFile(copied, RefObject::Kind::embedded);
  if (!clipboard || !clipboard->hasImage()) return std::nullopt;
  const QImage image = qvariant_cast<QImage>(clipboard->imageData());
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) return std::nullopt;
  RefObject object{RefObject::Kind::embedded,
                   RefObject::Presentation::picture,
                   {},
                   "Picture.png",
                   "image/png",
                   toBytes(png)};
  setPresentation(object, png);
  return object;
}

}  // namespace kinvela
