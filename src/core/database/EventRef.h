#pragma once

#include <string_view>
#include <type_traits>

namespace kinvela {

// One event of a record (Owner is Person or Family, const for reading only), used like a
// pointer: person.event(Person::kBirth)->date(). It is false for an event out of range.
// The texts are views into the record: they are valid until the record changes.
template <class Owner>
class EventRef {
  static constexpr bool kCanChange = !std::is_const_v<Owner>;

 public:
  std::string_view date() const { return owner_->eventDate(index_); }
  std::string_view quality() const { return owner_->eventQuality(index_); }
  std::string_view place() const { return owner_->eventText(index_, kPlace); }
  std::string_view source() const { return owner_->eventText(index_, kSource); }

  void setDate(std::string_view text) const requires kCanChange {
    owner_->setEventDate(index_, text);
  }
  void setQuality(std::string_view text) const requires kCanChange {
    owner_->setEventQuality(index_, text);
  }
  void setPlace(std::string_view text) const requires kCanChange {
    owner_->setEventText(index_, kPlace, text);
  }
  void setSource(std::string_view text) const requires kCanChange {
    owner_->setEventText(index_, kSource, text);
  }
  // A new line (CR LF) behind the old source.
  void appendSource(std::string_view text) const requires kCanChange {
    owner_->appendEventText(index_, kSource, text);
  }

  const EventRef* operator->() const { return this; }
  explicit operator bool() const { return owner_ != nullptr; }

  // The two texts of an event, in stored order.
  static constexpr int kPlace = 0;
  static constexpr int kSource = 1;

 private:
  friend std::remove_const_t<Owner>;
  EventRef(Owner* owner, int index) : owner_(owner), index_(index) {}

  Owner* owner_;
  int index_;  // 0-based
};

}  // namespace kinvela
