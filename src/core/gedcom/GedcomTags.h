#pragma once

#include <cstdint>
#include <string_view>

namespace kinvela {

// The tags the importer knows, by their fixed codes.
enum class GedcomTag : std::int16_t {
  none = 0,  // no level-0 or level-1 line met yet
  indi = 1,
  fam = 2,
  name = 3,
  occu = 4,
  sex = 5,
  refn = 6,
  birt = 7,
  date = 8,
  plac = 9,
  chr = 10,
  deat = 11,
  buri = 12,
  fams = 13,
  famc = 14,
  husb = 15,
  wife = 16,
  chil = 17,
  quay = 18,
  marr = 19,
  head = 20,
  charset = 21,  // CHAR
  addr = 22,
  cont = 23,
  note = 24,
  sour = 25,
  subm = 26,
  vers = 27,
  dest = 28,
  file = 29,
  trlr = 30,
  phon = 31,
  titl = 32,
  caus = 33,
  ssn = 34,
  educ = 35,
  nati = 36,
  reli = 37,
  div = 38,
  unknown = 999,
};

// The code of a tag, compared without regard to the case of the letters a-z; unknown for
// a tag not in the table.
GedcomTag tagCode(std::string_view tag);

// The tag's text in capitals ("INDI"), "" for none and unknown.
std::string_view tagText(GedcomTag tag);

}  // namespace kinvela
