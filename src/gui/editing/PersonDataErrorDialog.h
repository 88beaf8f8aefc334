#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

// P_DATA_ERROR, caption "Error": a person cannot be kept without a name. "&OK" (1) goes
// back to correct it; "&Delete" (2, so Escape too) removes the person.
class PersonDataErrorDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kOk = 1;
  static constexpr int kDelete = 2;

  explicit PersonDataErrorDialog(QWidget* owner);
};

}  // namespace kinvela
