/*
 * Fills a database with invented families, driven by a seed and a wanted number of persons. A
 * queue of adults steers the growth: the front one is married, which adds a spouse, a family and
 * children, and children who can reach marrying age before the present join the back. When the
 * queue runs dry a new founder starts another line. Every choice draws from one shared generator,
 * so adding, dropping or reordering a single draw changes everything made after it for the same
 * seed.
 */
#include "core/database/SampleDatabase.h"

#include <array>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace kinvela {

namespace {

// A small deterministic generator (splitmix64), so a seed gives the same database on
// every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [low, high].
  int between(int low, int high) {
    // The remainder counts the steps above low: between(3, 40) takes next() % 38, which is 0 to
    // 37, and gives 3 to 40. high must not be below low; high = low - 1 would divide by zero.
    return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
  }
  // true in percent of the calls.
  bool chance(int percent) { return between(1, 100) <= percent; }
  template <class Table>
  const auto& pick(const Table& table) {
    // Gives a reference into the table, which must not be empty. The views it hands out from the
    // constant tables stay valid for the whole run.
    return table[static_cast<std::size_t>(between(0, static_cast<int>(table.size()) - 1))];
  }

 private:
  std::uint64_t state_;
};

constexpr std::array<std::string_view, 16> kMaleNames = {
    "Hans",        "Peter", "S\xF8ren", "J\xF8rgen", "Niels", "Anders", "Bj\xF6rn", "Ren\xE9",
    "Fran\xE7ois", "Jens",  "Ole",      "Karl",      "Mads",  "Lars",   "Andr\xE9", "J\xFCrgen"};
// A hex escape swallows every hex digit that follows it, so a literal is split where the next
// letter is one, as with the final e after \xE9 here and the b after \xF8 in kPlaces.
constexpr std::array<std::string_view, 16> kFemaleNames = {"Anna",
                                                           "Maren",
                                                           "Karen",
                                                           "Kirsten",
                                                           "Ingeb\xF8rg",
                                                           "Mette",
                                                           "Else",
                                                           "Dorth\xE9",
                                                           "Ren\xE9"
                                                           "e",
                                                           "Ast\xEDr",
                                                           "Bodil",
                                                           "Inger",
                                                           "Sofie",
                                                           "Marie",
                                                           "Zo\xEB",
                                                           "Signe"};
constexpr std::array<std::string_view, 16> kSurnames = {
    "Jensen",      "Nielsen",   "Hansen",   "M\xF8ller",  "S\xF8rensen", "Lindstr\xF6m",
    "M\xFCller",   "Bront\xEB", "Pedersen", "Kj\xE6r",    "Andersen",    "\xC5gren",
    "Christensen", "Holm",      "Sch\xF6n", "Lema\xEEtre"};
constexpr std::array<std::string_view, 14> kPlaces = {
    "K\xF8"
    "benhavn",
    "\xC5rhus",
    "Odense",
    "Aalborg",
    "M\xFCnchen",
    "Z\xFCrich",
    "Malm\xF6",
    "Sk\xE6lsk\xF8r",
    "Ribe",
    "N\xE6stved",
    "G\xF6teborg",
    "Esbjerg",
    "Vejle",
    "Troms\xF8"};
constexpr std::array<std::string_view, 8> kOccupations = {
    "Farmer",    "Smith",  "Teacher", "Ma\xEEtre d'h\xF4tel",
    "Carpenter", "Weaver", "Priest",  "Seamstress"};
constexpr std::array<std::string_view, 6> kNoteLines = {
    "Emigrated for a while, came back after some years.",
    "Mentioned in the parish register as \x84"
    "honest and hard-working\x93.",
    "Owned the farm \xBB"
    "Bakkeg\xE5rden\xAB until the sale.",
    "Served as a soldier \x96 no further records.",
    "Lived with the eldest daughter in the last years.",
    "Confirmed in the village church."};
// Weights of 0..12 children in a family.
constexpr std::array<int, 13> kChildWeights = {8, 10, 16, 16, 14, 11, 8, 6, 4, 3, 2, 1, 1};

constexpr int kFirstFounderYear = 1600;
constexpr int kYoungestMarriageAge = 18;

struct Day {
  int year = 0;
  int month = 1;
  int day = 1;
};

int daysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 1900 has no leap day although 4 divides it, while 2000 has one because 400 does.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

Day addDays(Day d, int days) {
  d.day += days;
  // Carries whole months until the day fits: 25 December 1700 plus 10 days is day 35, less 31 is
  // day 4 of month 13, which becomes 4 January 1701. days must not be negative, as nothing borrows
  // from an earlier month.
  while (d.day > daysInMonth(d.year, d.month)) {
    d.day -= daysInMonth(d.year, d.month);
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// Owns the database while it grows and is meant for a single run(), which moves the result out.
// The methods share random_, the queue and the person limit in options_; newPerson is where that
// limit is enforced.
class SampleMaker {
 public:
  explicit SampleMaker(const SampleDatabaseOptions& options)
      : options_(options), random_(options.seed) {}

  Database run() {
    while (database_.persons.count() < options_.personCount) {
      // A founder that cannot be added means the person list takes no more, so the loop has to end
      // here even below the wanted count.
      if (adults_.empty() && !addFounder()) break;
      if (adults_.empty()) continue;
      // Copied out because pop_front destroys the queue's entry, and marry may push the same adult
      // again.
      const Adult adult = adults_.front();
      adults_.pop_front();
      marry(adult);
    }
    return std::move(database_);
  }

 private:
  // marriagesLeft includes the marriage about to be made. birthYear is the year marriage ages are
  // counted from, which is later than the real birth year once an adult has been queued again.
  struct Adult {
    std::int16_t number;
    int birthYear;
    int marriagesLeft;
  };

  // Years are tested with >= against this, so the latest one used is two before today's. With
  // today in 2024 a birth can fall on 31 December 2022, and a christening 40 days later is still
  // in 2023, never in the future.
  int lastYear() const { return options_.today.year - 1; }

  Day randomDay(int year) {
    const int month = random_.between(1, 12);
    return {year, month, random_.between(1, daysInMonth(year, month))};
  }

  // The date written in the database's format, now and then only a year or with a
  // qualifier, as people enter them.
  std::string dateText(const Day& d) {
    char text[32];
    // Rolls 1 to 4 write a qualifier with the year, 5 to 10 the year alone, and the other 90
    // percent a full date.
    const int roll = random_.between(1, 100);
    if (roll <= 4) {
      std::snprintf(text, sizeof text, "%s %d", qualifierWord(random_.between(1, 3)).c_str(),
                    d.year);
    } else if (roll <= 10) {
      std::snprintf(text, sizeof text, "%d", d.year);
    } else {
      std::snprintf(text, sizeof text, "%d %s %d", d.day, monthName(d.month).c_str(), d.year);
    }
    // The text above is already written the way format 1 reads it, so only other formats need the
    // trip through parseDate. If parsing fails, the unconverted text is kept rather than leaving
    // the date blank.
    if (options_.dateFormat == 1 || options_.dateFormat == kFreeFormat) return text;
    DateRecord record;
    record.inFormat = 1;
    record.outFormat = options_.dateFormat;
    record.inputText = text;
    if (parseDate(record, options_.today)) return record.outputText;
    return text;
  }

  std::string sourceText() {
    std::string source = "Church book of " + std::string(random_.pick(kPlaces)) + ", p. " +
                         std::to_string(random_.between(1, 400));
    if (random_.chance(25)) source += "\r\nCopy in the county archive";
    return source;
  }

  std::string multiLine(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
      if (i > 0) text += "\r\n";
      text += random_.pick(kNoteLines);
    }
    return text;
  }

  void fillEvent(Person& person, int event, const Day& day, std::string_view place) {
    const Person::Event record = person.event(event);
    record->setDate(dateText(day));
    record->setQuality(std::to_string(random_.between(0, 3)));
    record->setPlace(place);
    if (random_.chance(30)) record->setSource(sourceText());
  }

  // A new person with its own data but no links; a deleted slot before it now and then.
  Person* newPerson(bool male, int birthYear, std::string_view surname) {
    // The limit of personCount - 1 keeps a place for the person itself. With 100 wanted and 98
    // listed, the empty slot becomes the 99th and the person the 100th; with 99 listed no empty
    // slot is added.
    if (random_.chance(2) && database_.persons.count() < options_.personCount - 1) {
      database_.persons.append(Person(0));
    }
    // Callers must expect nullptr: the limit can be reached in the middle of a marriage or between
    // two children.
    if (database_.persons.count() >= options_.personCount) return nullptr;
    Person* person = database_.persons.addPerson();
    if (!person) return nullptr;
    person->setMale(male);
    std::string name(random_.pick(male ? kMaleNames : kFemaleNames));
    if (random_.chance(35))
      name += " " + std::string(random_.pick(male ? kMaleNames : kFemaleNames));
    // The surname goes last and is a single word in kSurnames; lastWord depends on both to get it
    // back for the children.
    person->setTextSlot(Person::kNameSlot, name + " " + std::string(surname));
    fillLife(*person, birthYear);
    fillTexts(*person, male);
    return person;
  }

  void fillLife(Person& person, int birthYear) {
    const Day birth = randomDay(birthYear);
    const std::string_view home = random_.pick(kPlaces);
    fillEvent(person, Person::kBirth, birth, random_.chance(85) ? home : "");
    if (random_.chance(60))
      fillEvent(person, Person::kChristening, addDays(birth, random_.between(3, 40)), home);
    // One in ten gets an age of 0 to 5, the others 20 to 99.
    const int age = random_.chance(10) ? random_.between(0, 5) : random_.between(20, 99);
    // A death year this close to the present or beyond it means the person is still living, so no
    // death or burial is entered.
    if (birthYear + age >= lastYear()) return;
    const Day death = randomDay(birthYear + age);
    const std::string_view deathPlace = random_.chance(70) ? home : random_.pick(kPlaces);
    fillEvent(person, Person::kDeath, death, deathPlace);
    if (random_.chance(70))
      fillEvent(person, Person::kBurial, addDays(death, random_.between(3, 10)), deathPlace);
  }

  void fillTexts(Person& person, bool male) {
    if (!male && random_.chance(30))
      person.setTextSlot(Person::kBirthNameSlot, std::string(random_.pick(kSurnames)));
    if (random_.chance(40))
      person.setTextSlot(Person::kOccupationSlot, std::string(random_.pick(kOccupations)));
    if (random_.chance(20))
      person.setTextSlot(Person::kReferenceSlot, "R-" + std::to_string(random_.between(1, 9999)));
    if (random_.chance(5)) {
      person.setTextSlot(Person::kAddressSlot, std::string(random_.pick(kPlaces)) + " " +
                                                   std::to_string(random_.between(1, 99)) +
                                                   "\r\nDK-" +
                                                   std::to_string(random_.between(1000, 9999)));
    }
    if (random_.chance(15))
      person.setTextSlot(Person::kNotesSlot, multiLine(random_.between(1, 4)));
    if (random_.chance(10)) person.setTextSlot(Person::kUserFieldSlot, "Lutheran");
    if (random_.chance(2)) addRefItem(person);
  }

  void addRefItem(Person& person) {
    char objectName[RefItem::kObjectNameField + 8];
    // The remainders hold the numbers to five and three digits, so the name is always 12
    // characters and fits the item's name field with its zero. The counter is advanced by this
    // call, which gives the person's next item another name.
    std::snprintf(objectName, sizeof objectName, "KNP%05d.%03d", person.number() % 100000,
                  person.increaseRefCounter() % 1000);
    RefItem item;
    // The leading * marks the item for printing on the person sheets.
    item.description = random_.chance(50) ? "*Portrait" : "Letter from the parish";
    item.objectName = objectName;
    person.refItems().push_back(item);
  }

  bool addFounder() {
    const bool male = random_.chance(50);
    const int year = kFirstFounderYear + random_.between(0, 80);
    Person* founder = newPerson(male, year, random_.pick(kSurnames));
    if (!founder) return false;
    // Founders get one marriage; only children may be queued with more.
    adults_.push_back({founder->number(), year, 1});
    return true;
  }

  int childCount() {
    int total = 0;
    for (int w : kChildWeights) total += w;
    int roll = random_.between(1, total);
    for (std::size_t i = 0; i < kChildWeights.size(); ++i) {
      // Walks down the weights until the roll is used up. A roll of 20 leaves 12 after the first
      // weight, 2 after the second and -14 after the third, giving index 2, so two children. Rolls
      // 19 to 34 all end there.
      roll -= kChildWeights[i];
      if (roll <= 0) return static_cast<int>(i);
    }
    return 0;
  }

  void marry(const Adult& adult) {
    // The pointer is used again after newPerson has added to the list, so this relies on listed
    // persons keeping their place in memory.
    Person* person = database_.persons.personByNumber(adult.number);
    const int spouseYear = adult.birthYear + random_.between(-6, 6);
    // Counted from the younger of the two, so neither marries below kYoungestMarriageAge: birth
    // years 1700 and 1704 give a marriage from 1722 to 1736.
    const int marriageYear =
        std::max(adult.birthYear, spouseYear) + random_.between(kYoungestMarriageAge, 32);
    // An adult whose marriage would come too late leaves the queue for good, along with any
    // marriages left.
    if (!person || marriageYear >= lastYear()) return;
    const bool male = person->isMale();
    const std::string surname = lastWord(person->name());
    Person* spouse = newPerson(!male, spouseYear, random_.pick(kSurnames));
    if (!spouse) return;
    // An empty family slot now and then leaves a gap in the family numbers, as deleting a family
    // would.
    if (random_.chance(1)) database_.families.append(Family(0));
    Family* family = database_.families.addFamily();
    if (!family) return;
    family->setHusband(male ? *person : *spouse);
    family->setWife(male ? *spouse : *person);
    fillMarriage(*family, marriageYear);
    // Children take the husband's surname, whichever of the two came from the queue.
    addChildren(*family, marriageYear, male ? surname : lastWord(spouse->name()));
    if (adult.marriagesLeft > 1) {
      // Moving the year on by 8 to 15 shifts the age range of the next marriage: an adult counted
      // from 1700 comes back as 1708 to 1715, so the next wedding is in 1726 at the earliest.
      adults_.push_back(
          {adult.number, adult.birthYear + random_.between(8, 15), adult.marriagesLeft - 1});
    }
  }

  void fillMarriage(Family& family, int year) {
    const Day day = randomDay(year);
    family.setMarriageDate(dateText(day));
    family.event().setQuality(std::to_string(random_.between(0, 3)));
    if (random_.chance(75)) family.setMarriagePlace(random_.pick(kPlaces));
    if (random_.chance(25)) family.event().setSource(sourceText());
    if (random_.chance(3)) family.setMarried(false);
    // The test uses the longest span that can be drawn, 20 years, so any divorce year stays before
    // lastYear().
    if (random_.chance(4) && year + 20 < lastYear())
      family.setDivorceDate(dateText(randomDay(year + random_.between(2, 20))));
  }

  void addChildren(Family& family, int marriageYear, const std::string& surname) {
    const int children = childCount();
    int year = marriageYear;
    for (int i = 0; i < children; ++i) {
      // At least a year passes between births, so children are added in order of age and none is
      // born in the wedding year.
      year += random_.between(1, 3);
      // Reaching the present ends the family early, with fewer children than were drawn.
      if (year >= lastYear()) return;
      Person* child = newPerson(random_.chance(51), year, surname);
      if (!child) return;
      // The link is entered on both sides: the family gets the child's number and the child the
      // family's, so it can be followed up as well as down.
      family.setField(5, child->number());
      child->setParentFamily(family.number());
      if (random_.chance(1)) adopt(*child);
      // Only children old enough to marry in time are queued; marry still tests the year it draws.
      // Two independent chances make the count 1 to 3, and 3 needs both to hit.
      if (year + kYoungestMarriageAge < lastYear() && random_.chance(85)) {
        const int marriages = 1 + (random_.chance(12) ? 1 : 0) + (random_.chance(3) ? 1 : 0);
        adults_.push_back({child->number(), year, marriages});
      }
    }
  }

  // An adoptive father: some earlier man of the database.
  void adopt(Person& child) {
    // Both parents were added before the child, so the range is never empty. A draw that meets an
    // empty slot or a woman is not repeated, and the child simply stays without an adoptive
    // father.
    const Person* father = database_.persons.personByNumber(random_.between(1, child.number() - 1));
    if (father && father->isInUse() && father->isMale()) child.setField(70, father->number());
  }

  static std::string lastWord(const std::string& name) {
    const std::size_t blank = name.rfind(' ');
    return blank == std::string::npos ? name : name.substr(blank + 1);
  }

  SampleDatabaseOptions options_;
  Random random_;
  Database database_;
  std::deque<Adult> adults_;
};

}  // namespace

// A personCount of 0 or less gives a database without persons, as the loop in run() is never
// entered.
Database makeSampleDatabase(const SampleDatabaseOptions& options) {
  return SampleMaker(options).run();
}

}  // namespace kinvela
