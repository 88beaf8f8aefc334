#include "gui/shell/DbInfoLines.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/database/Database.h"
#include "core/text/StringTable.h"
#include "gui/platform/QtText.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela {

namespace {

constexpr int kPersonsLine = 88;   // "Number of persons : %li"
constexpr int kFamiliesLine = 89;  // "Number of families : %li"
constexpr int kNameLine = 90;      // "Filename : %s"
constexpr int kFolderLine = 91;    // "Directory : %s"
constexpr int kSizeLine = 92;      // "Size : %li bytes"
constexpr int kSavedLine = 93;     // "Last saved : %02li %s %li at %02li.%02li.%02li"

// The texts the dialog resource gives the statics; the Danish ones are kept.
const std::array<QString, 6>& placeholders() {
  static const std::array<QString, 6> texts = {
      QStringLiteral("Filnavn : ?"),      QStringLiteral("Bibliotek : ?"),
      QStringLiteral("St\u00F8rrelse : ?"), QStringLiteral("Sidst gemt : ?"),
      QString(),                          QString()};
  return texts;
}

// The formats are the program's own string-table texts.
template <class... Args>
QString formatted(int format, Args... args) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int length = std::snprintf(nullptr, 0, text(format).c_str(), args...);
  std::string out(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(out.data(), out.size(), text(format).c_str(), args...);
#pragma GCC diagnostic pop
  out.pop_back();
  return toQString(out);
}

template <class List>
long inUse(const List& list) {
  long n = 0;
  for (int i = 0; i < list.count(); ++i) {
    if (const auto* entry = list.at(i); entry && entry->isInUse()) ++n;
  }
  return n;
}

QString lastSavedLine(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  return formatted(kSavedLine, long{d.day()}, text(d.month()).c_str(), long{d.year()},
                   long{t.hour()}, long{t.minute()}, long{t.second()});
}

}  // namespace

std::array<QString, 6> dbInfoLines(const Database& database) {
  std::array<QString, 6> lines = placeholders();
  lines[4] = formatted(kPersonsLine, inUse(database.persons));
  lines[5] = formatted(kFamiliesLine, inUse(database.families));
  if (!database.hasFileName) return lines;

  const QFileInfo file(pathOf(database.fileName));
  lines[0] = formatted(kNameLine, toWindows1252(file.fileName()).c_str());
  lines[1] = formatted(kFolderLine, toWindows1252(file.absolutePath()).c_str());
  lines[2].clear();
  lines[3].clear();
  if (file.isFile() && file.isReadable()) {
    lines[2] = formatted(kSizeLine, static_cast<long>(file.size()));
    const QDateTime written = file.lastModified();
    if (written.isValid()) lines[3] = lastSavedLine(written);
  }
  return lines;
}

}  // namespace kinvela
