// The menu command "Data-validation" of the main window: the findings of the whole
// database in the printout window, message 13 when there are none, message 14 while a
// printout window is open. The data stays as it was.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "core/database/ProfileFile.h"
#include "core/database/Validation.h"
#include "gui/printouts/ListWindow.h"
#include "gui/shell/MainWindow.h"
#include "gui/shell/PrintAbortDialog.h"
#include "shell/ProgramTest.h"

namespace kinvela {

void PrintTo(const ValidationFinding& f, std::ostream* os) {
  *os << (f.isPerson ? "person " : "family ") << f.number << " code " << f.code;
}

namespace {

class DataValidationTest : public test::ProgramTest {
 protected:
  DataValidationTest() {
    window_ = std::make_unique<MainWindow>(app_);
    window_->profile().dateFormat = 1;
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // A person christened before the birth, and a husband who is not male; the database
  // does not count as changed.
  void addDoubtfulData() {
    Database& database = window_->database();
    Person& child = *database.persons.addPerson();
    child.setTextSlot(Person::kNameSlot, "Hans Jensen");
    child.event(Person::kBirth)->setDate("3 Mar 1850");
    child.event(Person::kChristening)->setDate("1 Mar 1850");
    Person& husband = *database.persons.addPerson();
    husband.setTextSlot(Person::kNameSlot, "Maren Olsen");
    husband.setMale(false);
    database.families.addFamily()->setField(1, husband.number());
  }

  QStringList shownMessages() const {
    QStringList texts;
    for (const auto& m : dialogs_.messages) texts << m.text;
    return texts;
  }

  const std::vector<ValidationFinding>* reportedFindings() {
    return window_->printouts().job.set.as<ValidationFinding>();
  }
};

TEST_F(DataValidationTest, SoundDataGivesMessage13AndNoWindow) {
  window_->database().persons.addPerson()->event(Person::kBirth)->setDate("1850");
  window_->runCommand(1503);
  EXPECT_EQ(shownMessages(), QStringList{"No bad data was found"});
  EXPECT_EQ(dialogs_.beeps, 1);
  EXPECT_FALSE(window_->printouts().windowOpen());
}

TEST_F(DataValidationTest, FindingsOpenTheReportUntilItIsClosed) {
  addDoubtfulData();
  window_->printouts().job.setHeadline(false);
  window_->runCommand(1503);
  EXPECT_EQ(shownMessages(), QStringList{});
  ListWindow* report = window_->printouts().window();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->windowTitle(), QStringLiteral("Data-validation"));
  EXPECT_EQ(report->parentWidget(), window_.get());
  const PrintJob& job = window_->printouts().job;
  EXPECT_EQ(job.kind, ReportKind::validation);
  EXPECT_EQ(job.include, Include::none);
  EXPECT_TRUE(job.showHeader && job.showPageNumber && job.showDate);
  ASSERT_NE(reportedFindings(), nullptr);
  EXPECT_EQ(*reportedFindings(), (std::vector<ValidationFinding>{{1, true, 5}, {1, false, 1}}));
  EXPECT_FALSE(window_->database().databaseChanged);
  EXPECT_EQ(window_->database().persons.personByNumber(1)->event(Person::kChristening)->date(),
            "1 Mar 1850");
  test::saveScreenshot(*report, QStringLiteral("DataValidationPrintout"));

  // A second run while the report is open is refused and leaves it as it is.
  window_->runCommand(1503);
  EXPECT_EQ(shownMessages(), QStringList{"You can only open one printout-window at a time"});
  EXPECT_EQ(dialogs_.beeps, 1);
  EXPECT_EQ(window_->printouts().window(), report);

  report->runCommand(ListWindow::kExit);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window_->printouts().windowOpen(); }));
  EXPECT_TRUE(window_->printouts().job.set.empty());
  window_->runCommand(1503);
  EXPECT_TRUE(window_->printouts().windowOpen()) << "a new run after the report closed";
  delete window_->printouts().window();
}

}  // namespace
}  // namespace kinvela
