#pragma once

#include <string>
#include <vector>

#include "core/database/Database.h"
#include "core/editing/TextSearch.h"
#include "gui/look/Dialog3D.h"

class QListWidget;

namespace kinvela {

class Help;
struct Profile;
class SystemDialogs;
struct Today;

// TEXT_SEARCH, caption "Text search": finds the persons, and with "Marriages" the
// families, whose texts contain the text of "Search for :" (edit 100), in the field
// groups of the check boxes 300-307, and lists each with the kind of field where it was
// found (list 200). "&Search" (110, also Enter) searches; a text shorter than three
// characters is not searched for. "&Exit" (111) closes, "&Help" (999) opens topic 24.
class TextSearchDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kSearchEdit = 100;
  static constexpr int kHitList = 200;
  static constexpr int kFirstScope = 300;  // 300..306 the groups, 307 "Marriages"
  static constexpr int kMarriages = 307;
  static constexpr int kSearch = 110;
  static constexpr int kExit = 111;
  static constexpr int kPrint = 112;
  static constexpr int kHelp = 999;
  static constexpr int kHelpTopic = 24;
  static constexpr int kMaxText = 29;

  TextSearchDialog(QWidget* parent, const Database& database, const Profile& profile,
                   const Today& today, SystemDialogs& dialogs, Help& help);
  ~TextSearchDialog() override;

  void command(int id, int detail = 0) override;

  // The hits of the last search, in list order.
  const std::vector<SearchHit>& hits() const { return hits_; }

 private:
  void search();
  SearchScope chosenScope() const;
  void addEmptyRow();
  void addRow(const SearchHit& hit);

  const Database& database_;
  const Profile& profile_;
  const Today& today_;
  SystemDialogs& dialogs_;
  Help& help_;
  QListWidget* hitList_;
  std::vector<SearchHit> hits_;
};

}  // namespace kinvela
