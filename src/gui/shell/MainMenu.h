#pragma once

#include <array>
#include <string_view>

namespace kinvela {

// The menu bar MAINMENU as data: the main window builds its menus and toolbar from
// these tables and dispatches every command by its number.

struct MenuPopup {
  std::string_view title;  // with its & accelerator
  bool atRight;            // "&Help" sits at the right end of the bar
};

// A title of "" puts the command straight onto the bar (its text is the bar item).
inline constexpr std::array<MenuPopup, 7> kMainMenuPopups = {{
    {"&File", false},
    {"&Data", false},
    {"", false},
    {"", false},
    {"", false},
    {"&Maintenance", false},
    {"&Help", true},
}};

struct MenuCommand {
  int id;
  std::string_view text;
  int popup;  // index into kMainMenuPopups
};

// In menu order.
inline constexpr std::array<MenuCommand, 20> kMainMenuCommands = {{
    {1101, "&New", 0},
    {1102, "&Open...", 0},
    {1103, "&Save", 0},
    {1104, "Save &As...", 0},
    {1105, "&Import...", 0},
    {1106, "E&xport...", 0},
    {1107, "&Exit", 0},
    {1401, "&Persons...", 1},
    {1404, "&Families...", 1},
    {1402, "&Text search...", 1},
    {1201, "&Trees", 2},
    {1301, "&Statistics", 3},
    {1601, "&Printouts", 4},
    {1501, "&General setup...", 5},
    {1502, "&Date-conversion...", 5},
    {1503, "Data-&validation", 5},
    {1504, "Data&base information", 5},
    {1901, "&Index", 6},
    {1902, "I&ntroduction", 6},
    {1903, "&About Kinvela", 6},
}};

// The picture buttons along the top edge: button i (id 100 + i) sits at x = (i - 1) * 60
// and sends its own id, handled as the command of its row.
struct ToolbarEntry {
  int id;
  int command;
  std::string_view bitmap;
};

inline constexpr std::array<ToolbarEntry, 8> kToolbarButtons = {{
    {101, 1102, "TOOL1"},
    {102, 1103, "TOOL2"},
    {103, 1401, "TOOL3"},
    {104, 1404, "TOOL4"},
    {105, 1402, "TOOL5"},
    {106, 1501, "TOOL6"},
    {107, 1504, "TOOL7"},
    {108, 1901, "TOOL8"},
}};

}  // namespace kinvela
