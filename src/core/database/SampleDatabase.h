#pragma once

#include <cstdint>

#include "core/database/Database.h"
#include "core/database/ObjectStream.h"
#include "core/dates/DateParser.h"
#include "core/dates/Today.h"

namespace kinvela {

// What kind of synthetic database to make. The same options give the same database.
struct SampleDatabaseOptions {
  int personCount = kCollectionLimit;  // list entries, deleted slots included
  std::uint32_t seed = 1;
  DateFormat dateFormat = 1;  // the free format (0) gets format 1's texts
  Today today{2000, 6, 30};   // no date lies after this year
};

// A realistic database: founder couples and their descendants, families of 0 to 12
// children, second and third marriages, dates in the chosen format with qualifiers now
// and then, places, sources, multi-line addresses and notes, Windows-1252 letters above
// 127, reference-material items, adoptions, and some deleted (empty) persons and
// families. Every link is kept on both sides, so the database is sound.
Database makeSampleDatabase(const SampleDatabaseOptions& options);

}  // namespace kinvela
