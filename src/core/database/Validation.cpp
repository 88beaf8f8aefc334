/*
 * Looks for doubtful dates and orders in a database and turns a finding into a text number and a
 * value to show. The Checker parses the marriage dates when it is built, then goes through the
 * persons, which look those marriages up and leave their birth values behind, and last through the
 * families, which need both. Dates are compared by sort value, where 0 means undated and takes no
 * part in a comparison.
 */
#include "core/database/Validation.h"

#include <algorithm>
#include <array>

#include "core/dates/Ages.h"
#include "core/text/StringTable.h"

namespace kinvela {

namespace {

// Exclusive limit: an age of 130 passes, 131 is reported.
constexpr std::int32_t kOldestAge = 130;

// The string numbers of the texts, indexed by code (0 has none).
constexpr std::array<int, 8> kPersonTexts = {0, 231, 232, 233, 234, 235, 236, 238};
constexpr std::array<int, 7> kFamilyTexts = {0, 239, 240, 241, 242, 243, 244};
constexpr int kYearsText = 237;

// What a date gives the checks: whether it parses and its sort value (0 when empty or
// invalid).
struct DateCheck {
  bool parses = true;
  std::int32_t value = 0;
};

// The sort value is year * 10000 + month * 100 + day, so 3 May 1850 gives 18500503 and 1850 alone
// 18500000. In the free format every date parses with value 0, which leaves only the checks that
// need no dates.
DateCheck checkDate(const std::string& text, DateFormat format, const Today& today) {
  const DateRecord record = parseDateValue(text, format, today);
  return {record.valid, record.sortValue};
}

// One finding for each value after the first that lies before (or, when equalIsWrong, on)
// the latest value ahead of it; values of 0 are undated and pass.
template <class Values>
int countOutOfOrder(const Values& values, bool equalIsWrong) {
  int count = 0;
  std::int32_t latest = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    // The maximum is kept, not the previous value, so one early outlier does not hide later ones:
    // 1850, 1840, undated, 1845 counts 2, as both 1840 and 1845 lie before 1850. An undated value
    // never lowers it.
    latest = std::max(latest, values[i - 1]);
    const std::int32_t v = values[i];
    if (v != 0 && (v < latest || (equalIsWrong && v == latest))) ++count;
  }
  return count;
}

// Reads every date once, so each check looks its dates up instead of parsing them again.
class Checker {
 public:
  Checker(const Database& database, DateFormat format, const Today& today)
      : database_(database), format_(format), today_(today) {
    const auto& families = database.families;
    // One entry for each list position; those of absent or deleted families keep the default,
    // which parses and is undated.
    marriages_.resize(static_cast<std::size_t>(families.count()));
    for (int i = 0; i < families.count(); ++i) {
      const Family* family = families.at(i);
      if (family && family->isInUse()) marriages_[i] = date(family->marriageDate());
    }
    // All 0 until run() has checked the persons.
    births_.resize(static_cast<std::size_t>(database.persons.count()));
  }

  std::vector<ValidationFinding> run() {
    const auto& persons = database_.persons;
    for (int i = 0; i < persons.count(); ++i) {
      const Person* person = persons.at(i);
      // This loop must end before the families are checked, since a family's child may stand
      // anywhere in the person list.
      if (person && person->isInUse()) births_[i] = checkPerson(*person);
    }
    const auto& families = database_.families;
    for (int i = 0; i < families.count(); ++i) {
      const Family* family = families.at(i);
      if (family && family->isInUse()) checkFamily(*family, marriages_[i]);
    }
    // The list is moved out, so a Checker is meant for one run.
    return std::move(findings_);
  }

 private:
  DateCheck date(const std::string& text) const { return checkDate(text, format_, today_); }

  void add(int number, bool isPerson, std::uint16_t code) {
    findings_.push_back({number, isPerson, code});
  }

  std::int32_t marriageValue(int family) const {
    // Numbers count from 1 and positions from 0. A number outside the list gives 0 and so counts
    // as undated.
    return family >= 1 && family <= static_cast<int>(marriages_.size())
               ? marriages_[family - 1].value
               : 0;
  }

  std::int32_t birthValue(int person) const {
    return person >= 1 && person <= static_cast<int>(births_.size()) ? births_[person - 1] : 0;
  }

  // The checks of one person; gives the sort value of the birth date.
  std::int32_t checkPerson(const Person& person) {
    const int number = person.number();
    std::array<DateCheck, Person::kEventCount> events;
    std::array<std::int32_t, Person::kEventCount> values{};
    for (int k = 1; k <= Person::kEventCount; ++k) {
      events[k - 1] = date(person.event(k)->date());
      values[k - 1] = events[k - 1].value;
      // The event numbers 1..4 are also the codes badBirthDate to badBurialDate, so k serves as
      // both.
      if (!events[k - 1].parses) add(number, true, static_cast<std::uint16_t>(k));
    }
    // Equal values pass here: a death and a burial on the same day are in order.
    for (int i = countOutOfOrder(values, false); i > 0; --i) {
      add(number, true, PersonFinding::eventsOutOfOrder);
    }
    // ageAtDeath parses both dates again, so it is asked only when both have a value.
    const bool bothDated = values[Person::kBirth - 1] > 0 && values[Person::kDeath - 1] > 0;
    if (bothDated && ageAtDeath(person, format_, today_) > kOldestAge) {
      add(number, true, PersonFinding::veryHighAge);
    }
    std::vector<std::int32_t> marriageValues;
    for (int i = 1; i <= person.marriageCount(); ++i) {
      marriageValues.push_back(marriageValue(person.marriage(i)));
    }
    // Here equal values count too: two marriages both dated just 1870 give one finding.
    for (int i = countOutOfOrder(marriageValues, true); i > 0; --i) {
      add(number, true, PersonFinding::marriagesOutOfOrder);
    }
    // run() keeps this in births_ for the order of children in checkFamily.
    return values[Person::kBirth - 1];
  }

  void checkFamily(const Family& family, const DateCheck& marriage) {
    const int number = family.number();
    const Person* husband = database_.persons.personByNumber(family.husband());
    // A spouse who is absent or deleted gives no finding.
    if (husband && husband->isInUse() && !husband->isMale()) {
      add(number, false, FamilyFinding::husbandNotMale);
    }
    const Person* wife = database_.persons.personByNumber(family.wife());
    if (wife && wife->isInUse() && wife->isMale()) add(number, false, FamilyFinding::wifeNotFemale);
    const DateCheck divorce = date(family.divorceDate());
    if (!marriage.parses) add(number, false, FamilyFinding::badMarriageDate);
    if (!divorce.parses) add(number, false, FamilyFinding::badDivorceDate);
    // Both dates must have a value; a divorce on the wedding day passes.
    if (marriage.value > 0 && divorce.value > 0 && divorce.value < marriage.value) {
      add(number, false, FamilyFinding::divorcedBeforeMarried);
    }
    std::vector<std::int32_t> children;
    for (int i = 1; i <= family.childCount(); ++i) children.push_back(birthValue(family.child(i)));
    // Children with the same birth value, such as twins, pass, and a child without a valid birth
    // date is passed over.
    for (int i = countOutOfOrder(children, false); i > 0; --i) {
      add(number, false, FamilyFinding::childrenOutOfOrder);
    }
  }

  const Database& database_;
  DateFormat format_;
  // Held by reference like the database, so both must outlive the Checker.
  const Today& today_;
  // By list position, where a family or child number is looked up.
  std::vector<DateCheck> marriages_;
  std::vector<std::int32_t> births_;
  std::vector<ValidationFinding> findings_;
};

}  // namespace

std::vector<ValidationFinding> validationFindings(const Database& database, DateFormat format,
                                                  const Today& today) {
  return Checker(database, format, today).run();
}

int findingTextId(const ValidationFinding& finding) {
  // Generic because the two tables differ in size; a code past the end gives 0, as code 0 does
  // through the first entry.
  const auto pick = [&](const auto& texts) {
    return finding.code < texts.size() ? texts[finding.code] : 0;
  };
  return finding.isPerson ? pick(kPersonTexts) : pick(kFamilyTexts);
}

std::string findingValue(const ValidationFinding& finding, const Database& database,
                         DateFormat format, const Today& today) {
  if (finding.isPerson) {
    const Person* person = database.persons.personByNumber(finding.number);
    if (!person) return "";
    if (finding.code >= PersonFinding::badBirthDate &&
        finding.code <= PersonFinding::badBurialDate) {
      // The codes in this range equal the event numbers, so the code picks the event directly.
      return person->event(finding.code)->date();
    }
    if (finding.code == PersonFinding::veryHighAge) {
      // The age is worked out anew from the person's present dates, so format must be the one the
      // findings were made with.
      return std::to_string(ageAtDeath(*person, format, today)) + text(kYearsText);
    }
    return "";
  }
  const Family* family = database.families.familyByNumber(finding.number);
  if (!family) return "";
  if (finding.code == FamilyFinding::badMarriageDate) return family->marriageDate();
  if (finding.code == FamilyFinding::badDivorceDate) return family->divorceDate();
  return "";
}

}  // namespace kinvela
