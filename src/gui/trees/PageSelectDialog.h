#pragma once

#include <cstdint>

#include "gui/look/Dialog3D.h"

namespace kinvela {

// TREE_SELECT_PAGE: "Select the desired page :" over edit 100, and "&Ok" (101), which
// closes with the typed page only when it lies in 1..lastPage and otherwise leaves the
// dialog open. No cancel button; Escape closes it with no page.
class PageSelectDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kPageEdit = 100;
  static constexpr int kOk = 101;
  static constexpr int kChosen = 101;

  PageSelectDialog(QWidget* owner, std::uint16_t page, std::int16_t lastPage);

  // The page typed when the dialog closed with kChosen.
  std::uint16_t page() const { return page_; }

  void command(int id, int detail = 0) override;

 private:
  std::uint16_t page_;
  std::int16_t lastPage_;
};

}  // namespace kinvela
