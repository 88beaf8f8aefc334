#pragma once

#include <array>
#include <cstdint>

namespace kinvela {

// The kind of tree; the values are those the setup's radio buttons stand for.
using TreeKind = std::int16_t;
constexpr TreeKind kAncestorTree = 1;
constexpr TreeKind kDescendantTree = 2;
constexpr TreeKind kCombinationTree = 3;
constexpr TreeKind kCompleteTree = 4;
constexpr TreeKind kDescendantSun = 5;
constexpr TreeKind kAncestorSun = 6;

// Where a tree goes.
using TreeOutput = std::int16_t;
constexpr TreeOutput kToScreen = 0;
constexpr TreeOutput kToPoster = 10;
constexpr TreeOutput kToBookForm = 20;
constexpr TreeOutput kToDescendantSun = 30;
constexpr TreeOutput kToAncestorSun = 40;

// What the boxes of a tree show: flags 1..18, one per check box 151..168 of the setup.
// Flags 2..15 switch on the person's text field of the same code.
struct TreeOptions {
  static constexpr int kIdNumber = 1;
  static constexpr int kLastTextField = 15;
  static constexpr int kSpouse = 16;
  static constexpr int kIndex = 17;
  static constexpr int kAncestorNumber = 18;

  std::array<bool, 18> flags{};

  // Flag k (1..18); false outside that range.
  bool flag(int k) const { return k >= 1 && k <= 18 && flags[static_cast<std::size_t>(k - 1)]; }
  void setFlag(int k, bool on) {
    if (k >= 1 && k <= 18) flags[static_cast<std::size_t>(k - 1)] = on;
  }

  bool operator==(const TreeOptions&) const = default;
};

// What the setup hands to a tree window. The window keeps its own copy.
struct TreeRequest {
  std::int16_t person = 0;  // the start person's number
  TreeKind kind = kAncestorTree;
  std::uint16_t generations = 99;  // the generation limit as typed
  TreeOptions options;
};

}  // namespace kinvela
