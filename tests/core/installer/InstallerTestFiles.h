/*
 * Gives the installer tests a temporary folder, temporary environment settings and helpers that
 * write, read and make up file contents. TempFolder and ScopedEnvironment undo their work in their
 * destructors, so a test that stops early still cleans up. The helpers pass whole files as byte
 * vectors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela::installtest {

// A fresh folder under the system's temporary folder, removed again with the test.
class TempFolder {
 public:
  // Needs a running test, as current_test_info() is null outside one. The folder is named after
  // the test, so one test may hold only one TempFolder: a second would empty the first.
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("kinvela-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
      // Parameterised tests have slashes in their names, which would make nested folders.
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Sets (or with nullptr unsets) an environment variable for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // unset variable leaves old_ empty, and the destructor then unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

inline std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return {text.begin(), text.end()};
}

inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty vector.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string readText(const std::filesystem::path& file) {
  const auto bytes = readBytes(file);
  return {bytes.begin(), bytes.end()};
}

// Deterministic bytes that compress like a program does: text, runs, repeats far apart
// and noise.
inline std::vector<std::uint8_t> programLikeBytes(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> out;
  std::uint32_t state = seed;
  const auto next = [&state] {
    // The state wraps at 32 bits. The top byte is used because the low bits of such a generator
    // repeat after short periods.
    state = state * 1664525u + 1013904223u;
    return state >> 24;
  };
  while (out.size() < size) {
    switch (next() % 4) {
      case 0:
        for (char c : std::string_view("Kinvela genealogy "))
          out.push_back(static_cast<std::uint8_t>(c));
        break;
      case 1:
        out.insert(out.end(), next() % 40, static_cast<std::uint8_t>(next()));
        break;
      case 2:
        if (out.size() > 5000) {
          // Lies 4000 to 4999 bytes back, and the check for more than 5000 keeps it from going
          // below zero: at 6000 bytes it falls between 1001 and 2000.
          const std::size_t from = out.size() - 4000 - next() % 1000;
          for (std::size_t i = 0; i < 30; ++i) out.push_back(out[from + i]);
        }
        break;
      default:
        for (int i = 0; i < 20; ++i) out.push_back(static_cast<std::uint8_t>(next()));
    }
  }
  // The last step can overshoot size.
  out.resize(size);
  return out;
}

}  // namespace kinvela::installtest
