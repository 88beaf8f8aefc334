#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/database/EventRecord.h"
#include "core/database/TextSlot.h"

namespace kinvela {

// One event of a record, used like a pointer: person.event(Person::kBirth)->date(). It is
// false for an event out of range. Record is EventRecord, or const EventRecord for reading
// only. The setters cut their texts as the stored form holds them.
template <class Record>
class EventRef {
  static constexpr bool kCanChange = !std::is_const_v<Record>;

 public:
  explicit EventRef(Record* record) : record_(record) {}

  const std::string& date() const { return record_->date; }
  const std::string& quality() const { return record_->quality; }
  const std::string& place() const { return record_->place.text; }
  const std::string& source() const { return record_->source.text; }

  void setDate(std::string_view text) const requires kCanChange {
    record_->date = storableText(text, EventRecord::kDateCapacity);
  }
  void setQuality(std::string_view text) const requires kCanChange {
    record_->quality = storableText(text, EventRecord::kQualityCapacity);
  }
  void setPlace(std::string_view text) const requires kCanChange {
    record_->place = TextSlot(text);
  }
  void setSource(std::string_view text) const requires kCanChange {
    record_->source = TextSlot(text);
  }
  // A new line (CR LF) behind the old source.
  void appendSource(std::string_view text) const requires kCanChange {
    record_->source.appendLine(text);
  }

  const EventRef* operator->() const { return this; }
  explicit operator bool() const { return record_ != nullptr; }

 private:
  Record* record_;
};

}  // namespace kinvela
