#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

struct Database;

// DBINFO, "Database information": the six lines of dbInfoLines in the statics 101-106
// (the file's name and folder on one line each, shortened in the middle) and "&Ok" (1).
class DbInfoDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kFirstLine = 101;

  DbInfoDialog(const Database& database, QWidget* parent = nullptr);
};

}  // namespace kinvela
