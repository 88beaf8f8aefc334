/*
 * Turns fixture names into paths under the test data directory and moves whole files between disk
 * and byte vectors.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kinvela::test {

// The sound database fixtures in tests/data, written by this program.
inline const std::vector<std::string> kDatabaseFixtures = {
    "Empty.gen",         "SmallFamily.gen",       "DeletedSlots.gen",
    "AbsentEntries.gen", "WrongPersonNumber.gen", "WrongFamilyNumber.gen"};

inline std::string fixturePath(const std::string& name) {
  return std::string(KINVELA_TEST_DATA) + "/" + name;
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<std::uint8_t> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> fixtureBytes(const std::string& name) {
  return fileBytes(fixturePath(name));
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // The stream is a temporary, so the file is closed and complete once this statement ends;
  // earlier content is replaced.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kinvela::test
