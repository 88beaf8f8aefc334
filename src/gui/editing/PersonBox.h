#pragma once

#include <QLineEdit>
#include <cstdint>

namespace kinvela {

struct Database;

// A disabled field that holds one person: the name, or "????" for none (and for a slot
// not in use). Mouse presses pass through to the window, which starts drags from it.
class PersonBox : public QLineEdit {
  Q_OBJECT

 public:
  static constexpr int kCapacity = 99;

  explicit PersonBox(QWidget* parent = nullptr);

  void showPerson(const Database& database, std::int16_t number);
  std::int16_t person() const { return person_; }

 private:
  std::int16_t person_ = 0;
};

}  // namespace kinvela
