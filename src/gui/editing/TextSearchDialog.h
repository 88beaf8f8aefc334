#pragma once

#include <vector>

#include "core/editing/TextSearch.h"
#include "gui/look/Dialog3D.h"

class QListWidget;

namespace kinvela {

class Printouts;

// TEXT_SEARCH, caption "Text search": finds the persons, and with "Marriages" the
// families, whose texts contain the text of "Search for :" (edit 100), in the field
// groups of the check boxes 300-307, and lists each with the kind of field where it was
// found (list 200). "&Search" (110, also Enter) searches; a text shorter than three
// characters is not searched for, and while a printout window is open message 14 refuses
// the search. The hits are the print job's set: "&Print" (112) opens the printout window
// with them under the dialog's owner. "&Exit" (111) closes, "&Help" (999) opens topic 24.
// Closing empties the set of hits, also for a printout window still showing them.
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
  static constexpr int kOnePrintoutMessage = 14;

  TextSearchDialog(QWidget* parent, Printouts& printouts);
  ~TextSearchDialog() override;

  void command(int id, int detail = 0) override;
  void done(int result) override;

  // The hits of the last search, in list order: the print job's set.
  const std::vector<SearchHit>& hits() const;

 private:
  void search();
  void print();
  SearchScope chosenScope() const;
  void addEmptyRow();
  void addRow(const SearchHit& hit);

  Printouts& printouts_;
  QListWidget* hitList_;
};

}  // namespace kinvela
