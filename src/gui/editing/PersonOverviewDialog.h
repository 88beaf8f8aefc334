#pragma once

#include "gui/look/Dialog3D.h"

namespace kinvela {

struct Database;
class Person;
struct Profile;

// P_DATA_SHORT: the main data of one person, read-only, captioned with the name and the
// number. The four events' dates and places (101-108), birth name, occupation and
// reference (115-117), the user fields under the profile's labels (121-123, 124-126) and
// the parents (130 father, 131 mother, each when the parent family has one). "&Exit" (1)
// or Escape closes it.
class PersonOverviewDialog : public Dialog3D {
  Q_OBJECT

 public:
  static constexpr int kFirstEventEdit = 101;  // 101-108: fields 2-9
  static constexpr int kFirstOtherEdit = 115;  // 115-117: fields 10-12
  static constexpr int kFirstUserLabel = 121;  // 121-123
  static constexpr int kFirstUserEdit = 124;   // 124-126: fields 13-15
  static constexpr int kFatherEdit = 130;
  static constexpr int kMotherEdit = 131;
  static constexpr int kExit = 1;

  PersonOverviewDialog(QWidget* owner, const Person& person, const Database& database,
                       const Profile& profile);

 private:
  void addField(int id, const QString& label, int y, const std::string& text);
  void showField(int id, const QRect& units, const std::string& text);
};

}  // namespace kinvela
