/*
 * Turns the facts gathered by databaseInfoLines into display texts, starting from a copy of the
 * placeholders and overwriting each line that has a value.
 */
#include "gui/shell/DbInfoLines.h"

#include "core/database/Database.h"
#include "core/database/DatabaseInfo.h"
#include "gui/platform/QtText.h"
#include "gui/shell/GuiPrompts.h"

namespace kinvela {

namespace {

// The texts the dialog resource gives the statics; the Danish ones are kept.
const std::array<QString, 6>& placeholders() {
  static const std::array<QString, 6> texts = {
      QStringLiteral("Filnavn : ?"),      QStringLiteral("Bibliotek : ?"),
      QStringLiteral("St\u00F8rrelse : ?"), QStringLiteral("Sidst gemt : ?"),
      QString(),                          QString()};
  return texts;
}

}  // namespace

std::array<QString, 6> dbInfoLines(const Database& database) {
  std::array<QString, 6> lines = placeholders();
  const auto info = databaseInfoLines(database);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The leading kFileNameInfoLines entries are file system names and go through pathOf; the rest
    // are ordinary text and go through toQString.
    if (info[i]) lines[i] = i < kFileNameInfoLines ? pathOf(*info[i]) : toQString(*info[i]);
  }
  return lines;
}

}  // namespace kinvela
