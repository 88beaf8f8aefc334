#include "core/refmaterial/ObjectFile.h"

#include <string_view>

#include "core/database/Bytes.h"

namespace kinvela {

// An object file, all numbers little-endian:
//
//   offset  size  content
//   0       4     the signature "TPOF"
//   4       1     the form's version, 1
//   5       1     kind: 1 embedded, 2 link
//   6       1     presentation: 1 the picture, 2 the type's icon and the file name
//   7       2     the presentation's width in pixels, 1..32767
//   9       2     its height in pixels, 1..32767
//   11      2     n, the length of the file name, 1..4096
//   13      n     the file name as the file system spells it (embedded: the file's own
//                 name; link: the linked file's full path)
//   13+n    2     m, the length of the MIME type, 1..255
//   15+n    m     the MIME type in ASCII
//   15+n+m  4     c, the length of the content: the embedded file's bytes, 0 for a link
//   19+n+m  c     the content
//
// Nothing follows the content. A file that ends before any of this is complete cannot be
// read (message 73); one with another signature, version, kind or presentation, a length
// out of its range or bytes after the content has the wrong format (message 74).

namespace {

constexpr std::string_view kSignature = "TPOF";
constexpr std::uint8_t kVersion = 1;
constexpr std::size_t kMaxFileName = 4096;
constexpr std::size_t kMaxMimeType = 255;
constexpr int kMaxSide = 32767;

void putUint32(ByteWriter& out, std::uint32_t value) {
  out.putUint16(static_cast<std::uint16_t>(value & 0xFFFF));
  out.putUint16(static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t getUint32(ByteReader& in) {
  const std::uint32_t low = in.getUint16();
  const std::uint32_t high = in.getUint16();
  return low | (high << 16);
}

void putText(ByteWriter& out, std::string_view text) {
  out.putUint16(static_cast<std::uint16_t>(text.size()));
  out.putBytes(text);
}

bool validKind(std::uint8_t kind) {
  return kind == static_cast<std::uint8_t>(RefObject::Kind::embedded) ||
         kind == static_cast<std::uint8_t>(RefObject::Kind::link);
}

bool validPresentation(std::uint8_t presentation) {
  return presentation == static_cast<std::uint8_t>(RefObject::Presentation::picture) ||
         presentation == static_cast<std::uint8_t>(RefObject::Presentation::icon);
}

bool validSide(int side) { return side >= 1 && side <= kMaxSide; }

// Reads the fields in order; the first one that is missing or out of range decides.
class ObjectFileReader {
 public:
  explicit ObjectFileReader(std::span<const std::uint8_t> bytes) : in_(bytes) {}

  std::variant<RefObject, ObjectFileError> read() {
    if (in_.viewBytes(kSignature.size()) != kSignature) return wrongFormat();
    RefObject object;
    const std::uint8_t version = in_.getUint8();
    const std::uint8_t kind = in_.getUint8();
    const std::uint8_t presentation = in_.getUint8();
    object.size.width = in_.getInt16();
    object.size.height = in_.getInt16();
    if (!in_.ok()) return cannotRead();
    if (version != kVersion || !validKind(kind) || !validPresentation(presentation) ||
        !validSide(object.size.width) || !validSide(object.size.height)) {
      return wrongFormat();
    }
    object.kind = static_cast<RefObject::Kind>(kind);
    object.presentation = static_cast<RefObject::Presentation>(presentation);
    if (!readText(object.fileName, kMaxFileName) || !readText(object.mimeType, kMaxMimeType)) {
      return error_;
    }
    const std::uint32_t contentLength = getUint32(in_);
    if (!in_.ok()) return cannotRead();
    if (object.kind == RefObject::Kind::link && contentLength != 0) return wrongFormat();
    const std::string_view content = in_.viewBytes(contentLength);
    if (!in_.ok()) return cannotRead();
    if (in_.remaining() != 0) return wrongFormat();
    object.content.assign(content.begin(), content.end());
    return object;
  }

 private:
  bool readText(std::string& text, std::size_t maxLength) {
    const std::uint16_t length = in_.getUint16();
    if (in_.ok() && (length == 0 || length > maxLength)) {
      error_ = {ObjectFileError::Kind::wrongFormat};
      return false;
    }
    text = std::string(in_.viewBytes(length));
    if (in_.ok()) return true;
    error_ = {ObjectFileError::Kind::cannotRead};
    return false;
  }

  static ObjectFileError cannotRead() { return {ObjectFileError::Kind::cannotRead}; }
  static ObjectFileError wrongFormat() { return {ObjectFileError::Kind::wrongFormat}; }

  ByteReader in_;
  ObjectFileError error_;
};

}  // namespace

std::vector<std::uint8_t> encodeObjectFile(const RefObject& object) {
  ByteWriter out;
  out.putBytes(kSignature);
  out.putUint8(kVersion);
  out.putUint8(static_cast<std::uint8_t>(object.kind));
  out.putUint8(static_cast<std::uint8_t>(object.presentation));
  out.putInt16(static_cast<std::int16_t>(object.size.width));
  out.putInt16(static_cast<std::int16_t>(object.size.height));
  putText(out, object.fileName);
  putText(out, object.mimeType);
  putUint32(out, static_cast<std::uint32_t>(object.content.size()));
  out.putBytes(std::string_view(reinterpret_cast<const char*>(object.content.data()),
                                object.content.size()));
  return out.take();
}

std::variant<RefObject, ObjectFileError> decodeObjectFile(std::span<const std::uint8_t> bytes) {
  return ObjectFileReader(bytes).read();
}

std::variant<RefObject, ObjectFileError> readObjectFile(const std::filesystem::path& file) {
  const auto bytes = readFileBytes(file);
  if (!bytes) return ObjectFileError{ObjectFileError::Kind::cannotRead};
  return decodeObjectFile(*bytes);
}

std::optional<FileWriteError> writeObjectFile(const std::filesystem::path& file,
                                              const RefObject& object) {
  return replaceFile(file, encodeObjectFile(object));
}

}  // namespace kinvela
