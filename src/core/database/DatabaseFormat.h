#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/database/Bytes.h"
#include "core/database/Family.h"
#include "core/database/FamilyList.h"
#include "core/database/ObjectStream.h"
#include "core/database/Person.h"
#include "core/database/PersonList.h"

namespace kinvela {

// The two collections a .GEN file holds.
struct DatabaseContent {
  PersonList persons;
  FamilyList families;
};

// The whole file image: the person list (type 1004, persons of type 1000), then the
// family list (type 1005, families of type 1001).
std::vector<std::uint8_t> encodeDatabase(const PersonList& persons, const FamilyList& families);

// Reads a whole file image into content (which should be fresh). Bytes after the two
// lists are ignored. On an error content holds whatever was read before and must be
// thrown away.
std::optional<StreamError> decodeDatabase(std::span<const std::uint8_t> bytes,
                                          DatabaseContent& content);

// A person's stored form: the data after its type word 1000.
void writePerson(ByteWriter& out, const Person& person);
// Reads a person's stored form into person, replacing every stored part (the transient
// fields stay). false when the bytes end early or a count does not fit them: in is then
// failed at that place, and person holds part of the record and is to be thrown away.
bool readPerson(ByteReader& in, Person& person);

// The same for a family (type word 1001).
void writeFamily(ByteWriter& out, const Family& family);
bool readFamily(ByteReader& in, Family& family);

}  // namespace kinvela
