#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/shell/GreyDialog.h"

class QListWidget;

namespace kinvela {

struct FieldContext;
struct Profile;
class RadioGroup3D;

// A page of the general setup window. It shows part of the profile when it is made and
// writes it back when the window closes (writeProfile); the "Im/Export" page writes at
// once instead.
class SetupPage : public GreyDialog {
  Q_OBJECT

 public:
  // caption: the page's dialog caption, which its tab shows.
  SetupPage(QWidget* parent, const QString& resourceName, const QString& caption,
            const QSize& dialogUnits, Profile& profile);

  virtual void writeProfile() {}

 protected:
  Profile& profile_;
};

// PROFSUBIMEX "Im/Export": the GEDCOM meaning of each user field. Radios 101-103 (the
// user fields' labels) choose the field; list 201 its meaning, written at once.
class ImExportPage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kGroup = 200;
  static constexpr int kFirstRadio = 101;
  static constexpr int kList = 201;
  static constexpr int kTabStop = 25;  // dialog units

  ImExportPage(QWidget* parent, Profile& profile);

  void command(int id, int detail = 0) override;
  int currentUserField() const { return currentField_; }

 private:
  void chooseMeaning(int row);

  RadioGroup3D* group_;
  QListWidget* list_;
  int currentField_ = 1;
};

// PROFSUBPDATA "User fields": the labels of the three user fields in edits 151-153.
class UserFieldsPage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kFirstEdit = 151;

  UserFieldsPage(QWidget* parent, Profile& profile, FieldContext& fields);
  void writeProfile() override;
};

// PROFSUBSORT "List sorting": radios 101-105 the sort order of the pick lists, check box
// 110 "ID # in lists".
class ListSortingPage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kGroup = 200;
  static constexpr int kFirstRadio = 101;
  static constexpr int kShowId = 110;

  ListSortingPage(QWidget* parent, Profile& profile);
  void writeProfile() override;

 private:
  RadioGroup3D* group_;
};

// PROFSUBFILES "Open/save": the file options, "Save after" (141) and the automatic-open
// file name (140).
class OpenSavePage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kUseBackup = 111;
  static constexpr int kSaveAtExit = 112;
  static constexpr int kAutoOpen = 113;
  static constexpr int kFileName = 140;
  static constexpr int kSaveAfter = 141;
  static constexpr int kFileNameLength = 40;
  static constexpr int kSaveAfterLength = 3;

  OpenSavePage(QWidget* parent, Profile& profile);
  void writeProfile() override;
};

// PROFSUBDATE "Date format": list 200 of the eight date formats.
class DateFormatPage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kList = 200;

  DateFormatPage(QWidget* parent, Profile& profile);
  void writeProfile() override;
};

// PROFSUBWOPEN "Windows": which windows open maximized (check boxes 111-113).
class WindowsPage : public SetupPage {
  Q_OBJECT

 public:
  static constexpr int kTrees = 111;
  static constexpr int kPrintouts = 112;
  static constexpr int kStatistics = 113;

  WindowsPage(QWidget* parent, Profile& profile);
  void writeProfile() override;
};

// The automatic-open name as written: ".gen" is appended unless the text already ends in
// it (in any case of a-z). The result fits the profile's 40 characters: a longer text
// loses characters in front of the appended ".gen", never the extension.
std::string autoOpenFileName(const std::string& text);

// The value of a text that is an unsigned decimal number up to 32767 (blanks around it
// allowed); nullopt for anything else, the empty text included.
std::optional<std::int16_t> unsignedNumber(const std::string& text);

}  // namespace kinvela
