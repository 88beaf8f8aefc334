// A database exported with "All persons" and imported as a new database: every person and
// family comes back with its number and the fields a GEDCOM file carries.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../database/FixtureFiles.h"
#include "../database/TempFolder.h"
#include "GedcomTestSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/database/SampleDatabase.h"
#include "core/gedcom/GedcomExport.h"
#include "core/gedcom/GedcomImport.h"

namespace kinvela {
namespace {

// What the file carries of an event. Source and quality go only with a date or place,
// and the quality only with a source.
struct CarriedEvent {
  std::string date, place, source, quality;
  bool operator==(const CarriedEvent&) const = default;
};

// Event is a person's event or a family's marriage.
template <class Event>
CarriedEvent carried(const Event& event) {
  CarriedEvent c{std::string(event.date()), std::string(event.place()), std::string(event.source()),
                 std::string(event.quality())};
  // Must come before the quality step, which looks at the source. An event with a source and
  // quality 2 but no date or place first loses the source and then gets quality "0".
  if (c.date.empty() && c.place.empty()) c.source.clear();
  // Both sides of a comparison pass through here, so a quality the file cannot carry does not
  // count as a difference.
  if (c.source.empty()) c.quality = "0";
  return c;
}

// What the file carries of a person: not the birth name, the adoptive parents, the
// reference material or user fields without a GEDCOM meaning. Links are given as the
// numbers of the other side.
struct CarriedPerson {
  int number = 0;
  std::string name;
  bool male = false;
  // Indexed by event number less one; events[2] is the death, which decides whether a cause of
  // death is expected.
  std::array<CarriedEvent, 4> events;
  std::string reference, occupation, address, notes;
  std::array<std::string, 3> userFields;
  int parentFamily = 0;
  std::vector<int> marriages;
  bool operator==(const CarriedPerson&) const = default;
};

// Without this GoogleTest would print the object as raw bytes.
void PrintTo(const CarriedPerson& p, std::ostream* os) {
  *os << "person " << p.number << " " << p.name;
}

// The married flag and the quality of the marriage are left out because they need not match the
// original; expectRoundTrip checks them against fixed values.
struct CarriedFamily {
  int number = 0;
  int husband = 0, wife = 0;
  std::vector<int> children;
  std::string date, place, source, divorceDate;
  bool operator==(const CarriedFamily&) const = default;
};

void PrintTo(const CarriedFamily& f, std::ostream* os) { *os << "family " << f.number; }

// The numbers the entries in use get when the deleted and absent ones are left out.
struct Renumbering {
  // Old number to new number, the new ones running from 1 without gaps.
  std::map<int, int> persons, families;
  // 0 stands for no link, so a link to a deleted or absent entry comes out the same as one that
  // was never set.
  static int of(const std::map<int, int>& map, int n) {
    const auto it = map.find(n);
    return it == map.end() ? 0 : it->second;
  }
};

Renumbering renumbering(const Database& db) {
  Renumbering r;
  for (const auto& p : db.persons) {
    // The size is taken before the entry is inserted, hence the + 1. With persons 1 and 3 in use
    // and 2 deleted, 1 stays 1 and 3 becomes 2. Absent entries are null and are tested first.
    if (p && p->isInUse()) r.persons.emplace(p->number(), static_cast<int>(r.persons.size()) + 1);
  }
  for (const auto& f : db.families) {
    if (f && f->isInUse()) r.families.emplace(f->number(), static_cast<int>(r.families.size()) + 1);
  }
  return r;
}

// Each side is described in its own renumbering, so a database with gaps can be compared directly
// with the import that closed them.
CarriedPerson carried(const Person& p, const Profile& profile, const Renumbering& r) {
  CarriedPerson c;
  c.number = Renumbering::of(r.persons, p.number());
  c.name = p.name();
  c.male = p.isMale();
  for (int e = Person::kBirth; e <= Person::kBurial; ++e) c.events[e - 1] = carried(p.event(e));
  c.reference = p.reference();
  c.occupation = p.textSlot(Person::kOccupationSlot);
  c.address = p.textSlot(Person::kAddressSlot);
  c.notes = p.textSlot(Person::kNotesSlot);
  // Reads the events reduced by the loop above, so it has to follow it.
  const bool deathWritten = !c.events[2].date.empty() || !c.events[2].place.empty();
  for (int field = 1; field <= 3; ++field) {
    const std::int16_t meaning = profile.userFieldTag[field - 1];
    // A user field is expected back if it has a meaning, if it is the field the profile gives for
    // that meaning (of two fields sharing one, the other is left out), and, for meaning 1, if the
    // death has a date or place to go with.
    const bool written = meaning != 0 && profile.userFieldWithTag(meaning) == field &&
                         (meaning != 1 || deathWritten);
    if (written) c.userFields[field - 1] = p.textSlot(Person::kUserFieldSlot + field - 1);
  }
  c.parentFamily = Renumbering::of(r.families, p.parentFamily());
  for (int i = 1; i <= p.marriageCount(); ++i) {
    // Marriages whose family is not in use map to 0 and are skipped; the others keep their order,
    // which the comparison checks too.
    if (const int f = Renumbering::of(r.families, p.marriage(i))) c.marriages.push_back(f);
  }
  return c;
}

CarriedFamily carried(const Family& f, const Renumbering& r) {
  CarriedFamily c;
  c.number = Renumbering::of(r.families, f.number());
  c.husband = Renumbering::of(r.persons, f.husband());
  c.wife = Renumbering::of(r.persons, f.wife());
  for (int i = 1; i <= f.childCount(); ++i) {
    if (const int child = Renumbering::of(r.persons, f.child(i))) c.children.push_back(child);
  }
  c.date = f.marriageDate();
  c.place = f.marriagePlace();
  c.source = f.marriageSource();
  // A divorce date of fewer than two characters is not expected in the file, so "?" is compared as
  // empty.
  if (f.divorceDate().size() >= 2) c.divorceDate = f.divorceDate();
  return c;
}

// Exports database to a file, imports that as a new database and compares the two.
void expectRoundTrip(Database& database, const Profile& profile) {
  const test::TempFolder folder;
  const std::string path = folder.file("ROUND.GED");
  const auto set = collectExportSet(database, kIncludeAllPersons, nullptr);
  ASSERT_TRUE(set.has_value());
  // The two results read in opposite ways: an export set must be present, while a value from
  // writeGedcom is a failure.
  ASSERT_FALSE(writeGedcom(path, *set, profile, test::kGedcomToday).has_value());
  Database imported;
  const ImportOutcome outcome = importGedcom(path, imported, profile, ImportOptions{});
  ASSERT_FALSE(outcome.failure.has_value());
  // Whatever the export writes, the import must understand. The first line it did not handle is
  // shown on failure.
  EXPECT_EQ(outcome.result.linesNotHandled, 0)
      << (outcome.result.notHandled.empty() ? "" : outcome.result.notHandled.front());

  const Renumbering before = renumbering(database);
  const Renumbering same = renumbering(imported);
  // These counts are asserted because the loops below take one imported entry for each original in
  // use and would otherwise run past the end.
  ASSERT_EQ(imported.persons.count(), static_cast<int>(before.persons.size()));
  ASSERT_EQ(imported.families.count(), static_cast<int>(before.families.size()));
  int k = 0;
  for (const auto& p : database.persons) {
    if (!p || !p->isInUse()) continue;
    // k is the position here and, once incremented, the number expected of that entry: the entry
    // at position 0 must have number 1.
    const Person& back = *imported.persons.at(k++);
    EXPECT_EQ(back.number(), k);
    EXPECT_EQ(carried(back, profile, same), carried(*p, profile, before));
  }
  k = 0;
  for (const auto& f : database.families) {
    if (!f || !f->isInUse()) continue;
    const Family& back = *imported.families.at(k++);
    EXPECT_EQ(back.number(), k);
    EXPECT_EQ(carried(back, same), carried(*f, before));
    // An imported family is expected to be married and to have marriage quality "0", whatever the
    // original held.
    EXPECT_TRUE(back.married());
    EXPECT_EQ(back.event().quality(), "0");
  }
}

Profile userFieldProfile() {
  Profile profile;
  // Giving each field a different, nonzero meaning lets all three be written, the second one only
  // for persons whose death has a date or place.
  profile.userFieldTag = {3, 1, 6};  // religion, cause of death, title
  return profile;
}

class GedcomRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(GedcomRoundTrip, FixtureDatabaseComesBack) {
  Database database;
  ASSERT_FALSE(readDatabase(database, test::fixturePath(GetParam())).has_value());
  expectRoundTrip(database, userFieldProfile());
}

// The sound fixtures; those with a wrong number are for the integrity check.
INSTANTIATE_TEST_SUITE_P(Fixtures, GedcomRoundTrip,
                         testing::Values("Empty.gen", "SmallFamily.gen", "DeletedSlots.gen",
                                         "AbsentEntries.gen"),
                         [](const auto& info) {
                           // GoogleTest does not allow a dot in a test name, so "Empty.gen"
                           // becomes "Empty".
                           return info.param.substr(0, info.param.find('.'));
                         });

TEST(GedcomRoundTripBuilt, EveryCarriedFieldComesBack) {
  Database database;
  test::DatabaseBuilder build(database);
  Person& hans = build.named(1, "Hans Peter Jensen");
  build.named(2, "Maren Hansen", false);
  build.named(3, "Jens");
  build.named(4, "Ane Kirstine S\xF8rensdatter", false);
  Family& family = build.couple(1, 2, {3, 4});
  // A second marriage for the same husband, with no wife and no children, so a family with a
  // single link must come back too.
  build.couple(1, 0, {});
  for (int e = Person::kBirth; e <= Person::kBurial; ++e) {
    const Person::Event event = hans.event(e);
    event.setDate(std::to_string(e) + " Mar 1850");
    event.setPlace("Ribe \xC6r\xF8");
    // The doubled CR LF puts an empty line inside the source, which must not be lost when the text
    // is spread over several GEDCOM lines.
    event.setSource("Church book\r\n\r\np. " + std::to_string(e));
    event.setQuality(std::to_string(e - 1));
  }
  // This death has neither date nor place, so carried() clears the source and the event is
  // compared as empty.
  database.persons.personByNumber(2)->event(Person::kDeath)->setSource("Only a source");
  hans.setTextSlot(Person::kReferenceSlot, "R-1");
  hans.setTextSlot(Person::kOccupationSlot, "Farmer");
  hans.setTextSlot(Person::kAddressSlot, "Main St 1\r\nRibe");
  hans.setTextSlot(Person::kNotesSlot, "a\r\n\r\nb \x84quoted\x93");
  hans.setTextSlot(Person::kUserFieldSlot, "Lutheran");
  hans.setTextSlot(Person::kUserFieldSlot + 1, "Fever");
  hans.setTextSlot(Person::kUserFieldSlot + 2, "Dr.");
  // Set although carried() does not look at it: its loss must not disturb the other fields.
  hans.setTextSlot(Person::kBirthNameSlot, "Not carried");
  hans.setField(70, 3);
  family.setMarriageDate("3 May 1875");
  family.setMarriagePlace("Ribe");
  family.event().setSource("Register\r\nentry 7");
  // Differs on purpose from what the import gives, since expectRoundTrip expects the family back
  // as married.
  family.setMarried(false);
  family.setDivorceDate("1 Jan 1890");
  expectRoundTrip(database, userFieldProfile());
}

// The full-size generated database, its deleted entries left out so every number stays.
Database withoutDeletedEntries(const Database& generated) {
  const Renumbering r = renumbering(generated);
  Database db;
  for (const auto& p : generated.persons) {
    if (!p || !p->isInUse()) continue;
    Person copy = *p;
    // The old links have to go before the new ones are added below, or marriages under the old
    // numbers would remain beside them.
    copy.clearLinks();
    // Numbers are stored in 16 bits, so the generated database must not have more than 32767
    // entries in use of either kind.
    copy.setField(1, static_cast<std::int16_t>(Renumbering::of(r.persons, p->number())));
    copy.setParentFamily(static_cast<std::int16_t>(Renumbering::of(r.families, p->parentFamily())));
    for (int i = 1; i <= p->marriageCount(); ++i) {
      copy.addMarriage(static_cast<std::int16_t>(Renumbering::of(r.families, p->marriage(i))));
    }
    db.persons.append(std::move(copy));
  }
  for (const auto& f : generated.families) {
    if (!f || !f->isInUse()) continue;
    // Built new rather than copied, so a field not set below is lost before the export. One added
    // to CarriedFamily has to be copied here as well, or the test would compare it empty on both
    // sides.
    Family copy(static_cast<std::int16_t>(Renumbering::of(r.families, f->number())));
    copy.event()->setDate(f->marriageDate());
    copy.event()->setQuality(f->event()->quality());
    copy.event()->setPlace(f->marriagePlace());
    copy.event()->setSource(f->marriageSource());
    copy.setDivorceDate(f->divorceDate());
    copy.setMarried(f->married());
    copy.setField(1, static_cast<std::int16_t>(Renumbering::of(r.persons, f->husband())));
    copy.setField(2, static_cast<std::int16_t>(Renumbering::of(r.persons, f->wife())));
    for (int i = 1; i <= f->childCount(); ++i) {
      // Field 5 is set once for each child, so this relies on setField adding to the list of
      // children and not replacing a value.
      copy.setField(5, static_cast<std::int16_t>(Renumbering::of(r.persons, f->child(i))));
    }
    // Entries are appended in the order in which renumbering() counted them, so position and new
    // number stay in step.
    db.families.append(std::move(copy));
  }
  return db;
}

TEST(GedcomRoundTripBuilt, FullSizeGeneratedDatabaseComesBack) {
  Database database = withoutDeletedEntries(makeSampleDatabase(SampleDatabaseOptions{}));
  // Guards the size of the test: if the generator's defaults gave a small database, the round trip
  // could pass without covering large numbers.
  ASSERT_GT(database.persons.count(), 16000);
  expectRoundTrip(database, userFieldProfile());
}

}  // namespace
}  // namespace kinvela
