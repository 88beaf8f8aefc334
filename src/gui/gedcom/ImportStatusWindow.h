#pragma once

#include "core/gedcom/ImportResult.h"
#include "gui/look/Dialog3D.h"

namespace kinvela {

class Help;

// IMPORT_STATUS, "Import result": what one import did, in read-only edits (100-102 the
// persons, families and unknown tags imported, 103 who sent the file, 104-105 the totals
// of the database), the lines not handled (list 200), and lines of our own: the
// characters replaced by "?" (106), the values cut to their field (107, listed in 201)
// and, for a file without its trailer, a warning that it may be incomplete (108).
// Modeless; "&OK" (300) closes it and it is gone.
class ImportStatusWindow : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kPersons = 100;
  static constexpr int kFamilies = 101;
  static constexpr int kUnknownTags = 102;
  static constexpr int kSentBy = 103;
  static constexpr int kPersonsInDatabase = 104;
  static constexpr int kFamiliesInDatabase = 105;
  static constexpr int kReplacedCharacters = 106;
  static constexpr int kCutValues = 107;
  static constexpr int kIncomplete = 108;
  static constexpr int kNotHandledList = 200;
  static constexpr int kCutValuesList = 201;
  static constexpr int kOk = 300;
  static constexpr int kHelp = 999;
  static constexpr int kHelpContext = 12;

  ImportStatusWindow(QWidget* owner, const ImportResult& result, Help& help);

  void command(int id, int detail = 0) override;

 private:
  Help& help_;
};

}  // namespace kinvela
