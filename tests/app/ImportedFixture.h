#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../core/database/FixtureFiles.h"
#include "../core/database/TempFolder.h"
#include "RunTool.h"

namespace kinvela::test {

// A database made by importing a GEDCOM fixture with kinvtool, as a user would make one.
class ImportedDatabase {
 public:
  explicit ImportedDatabase(const std::string& gedcomFixture) : file_(folder_.file("db.gen")) {
    const ToolRun run = runKinvtool({"import", fixturePath(gedcomFixture), file_});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }

  const std::string& file() const { return file_; }

 private:
  TempFolder folder_;
  std::string file_;
};

}  // namespace kinvela::test
