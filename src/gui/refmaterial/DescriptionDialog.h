#pragma once

#include <QString>
#include <optional>

#include "gui/look/Dialog3D.h"

namespace kinvela {

// The input dialog that asks for an item's description: caption, an empty prompt and a
// field (100) of at most 79 characters; "&OK" (1), "&Cancel" (2).
class DescriptionDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kOk = 1;
  static constexpr int kCancel = 2;
  static constexpr int kField = 100;
  static constexpr int kMaxLength = 79;

  DescriptionDialog(QWidget* parent, const QString& caption, const QString& start);

  QString text() const;
};

// Asks; the text typed, or nullopt when the dialog was cancelled.
std::optional<QString> askDescription(QWidget* parent, const QString& caption,
                                      const QString& start);

}  // namespace kinvela
