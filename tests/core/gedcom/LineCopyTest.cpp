#include "core/gedcom/LineCopy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace kinvela {
namespace {

// Every length up to 80 (each copy way and the edges between them), a line break of each
// kind at every place or none, each text alone in a heap block of exactly its size so a
// read beyond it is caught under the address sanitizer.
TEST(LineCopy, CopiesTheFirstLineAndFindsWhatFollowsIt) {
  const char* breaks[] = {"\r", "\n", "\r\n", "\n\r", "\r\r"};
  for (std::size_t size = 0; size <= 80; ++size) {
    for (int b = -1; b < 5; ++b) {
      for (std::size_t at = 0; at <= size; ++at) {
        std::string text(size, 'x');
        for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
        if (b >= 0) {
          const std::string lineBreak = breaks[b];
          if (at + lineBreak.size() > size) continue;
          text.replace(at, lineBreak.size(), lineBreak);
          if (at + lineBreak.size() < size) text[size - 1] = '\n';  // a later break must not count
        } else if (at > 0) {
          continue;
        }
        SCOPED_TRACE(testing::Message() << "size " << size << ", break " << b << " at " << at);
        const auto source = std::make_unique<char[]>(size);
        std::memcpy(source.get(), text.data(), size);
        const std::string_view view(source.get(), size);
        const auto target = std::make_unique<char[]>(size);
        const std::size_t length = copyFirstLine(target.get(), view);
        const std::size_t expected = std::min(text.find_first_of("\r\n"), size);
        ASSERT_EQ(length, expected);
        ASSERT_EQ(std::string(target.get(), length), text.substr(0, length));
        const std::size_t skip =
            length == size ? 0 : (text.compare(length, 2, "\r\n") == 0 ? 2 : 1);
        ASSERT_EQ(afterLine(view, length), view.substr(std::min(size, length + skip)));
      }
    }
  }
}

}  // namespace
}  // namespace kinvela
