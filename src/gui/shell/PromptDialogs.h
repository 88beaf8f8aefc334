#pragma once

#include <QString>

#include "gui/look/Dialog3D.h"

namespace kinvela {

// CLEAN1, "Error ! ! ! ! !": a person whose number is not its position, by name in the
// disabled edit 100. "Clean up" (102) closes with 5, "Exit" (101) with 0; closing it in
// any other way leaves everything as it is, as Exit does.
class CleanUpDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kNameEdit = 100;
  static constexpr int kExitButton = 101;
  static constexpr int kCleanUpButton = 102;
  static constexpr int kExitResult = 0;
  static constexpr int kCleanUpResult = 5;

  CleanUpDialog(const QString& personName, QWidget* parent = nullptr);

  void command(int id, int detail = 0) override;
  void reject() override;
};

// DATACORRUPT, "Error ! ! ! ! !": where the integrity check stopped, as "position-code"
// in control 100, and "OK" (1).
class DataCorruptDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kErrorData = 100;

  DataCorruptDialog(int position, int code, QWidget* parent = nullptr);
};

// SAVEQUESTION, "Data has been changed !": "&Yes" (1) or "&No" (2). Closed in any other
// way (Escape, the window's close button) it ends with kNoAnswer.
class SaveQuestionDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
  static constexpr int kNoAnswer = 0;

  explicit SaveQuestionDialog(QWidget* parent = nullptr);

  void reject() override;
};

// REPLACEQUESTION, "File already exists !": whether the file at path is to be replaced,
// "&Yes" (1) or "&No" (2, the default); Escape answers no.
class ReplaceQuestionDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kYes = 1;
  static constexpr int kNo = 2;
  static constexpr int kPath = 100;

  explicit ReplaceQuestionDialog(const QString& path, QWidget* parent = nullptr);
};

}  // namespace kinvela
