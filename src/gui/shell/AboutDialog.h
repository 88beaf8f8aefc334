#pragma once

#include <string_view>

#include "gui/look/Dialog3D.h"

namespace kinvela {

// The program's version as the About dialog shows it; the GEDCOM export writes its short
// form "2.0".
inline constexpr std::string_view versionText = "Version 2.0 (D)";

// OMKINVEL_F: the product name, the program's icon, the version in static 100 and "&OK"
// (1).
class AboutDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kVersion = 100;

  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace kinvela
