#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinvela {

// The program-manager stand-in: it carries out the group commands the installer sends
// ("[creategroup(Kinvela)]", "[additem(/home/me/kinvel/kinvel2,"Kinvela II")]") by
// writing freedesktop menu files, so the program appears in the desktop's menu under a
// menu folder named after the group:
//   <data home>/applications/<group>-<item>.desktop      one per item
//   <data home>/desktop-directories/<group>.directory    the menu folder's name
//   <config home>/menus/applications-merged/<group>.menu  puts the items into that folder
// The program manager showed the icon a program carries; ours are PNG files beside the
// program, "<program>-<size>.png" for the sizes below. An item puts those it finds into
// the icon theme and names them in its entry (Icon=):
//   <data home>/icons/hicolor/<size>x<size>/apps/<group>-<program>.png
// Command texts, names and paths are UTF-8.

inline constexpr std::array<int, 7> kProgramIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The icon file of `program` at `size` pixels, beside it: /opt/kinvel/kinvel2-48.png.
std::filesystem::path programIconFile(const std::filesystem::path& program, int size);

struct GroupCommand {
  std::string name;                    // lower case: "creategroup", "additem", ...
  std::vector<std::string> arguments;  // without their quotes
};

// One or more bracketed commands, "[name(argument, "quoted argument")]"; nullopt when the
// text is not of that form.
std::optional<std::vector<GroupCommand>> parseGroupCommands(std::string_view text);

std::string createGroupCommand(std::string_view group);
// The program path is quoted when it holds a character the command syntax uses.
std::string addItemCommand(std::string_view programPath, std::string_view title);

struct MenuFolders {
  std::filesystem::path dataHome;    // $XDG_DATA_HOME, by default ~/.local/share
  std::filesystem::path configHome;  // $XDG_CONFIG_HOME, by default ~/.config
};

// From XDG_DATA_HOME, XDG_CONFIG_HOME and HOME; a path is empty when none of them gives it.
MenuFolders menuFoldersFromEnvironment();

enum class GroupCommandResult : std::uint8_t {
  done,
  linkFailed,  // the menu folders cannot be made: no one to carry the command out
  rejected,    // not a command we understand, or it could not be carried out
};

class ProgramGroup {
 public:
  explicit ProgramGroup(MenuFolders folders) : folders_(std::move(folders)) {}

  GroupCommandResult execute(std::string_view command);

  // The file an item of `group` titled `title` is written to.
  std::filesystem::path desktopFile(std::string_view group, std::string_view title) const;
  // The theme icon of `program` in `group` at `size` pixels.
  std::filesystem::path iconFile(std::string_view group, const std::filesystem::path& program,
                                 int size) const;

 private:
  bool connect() const;
  bool createGroup(const std::vector<std::string>& arguments);
  bool addItem(const std::vector<std::string>& arguments) const;
  // Copies the program's icon files into the theme; the icon's name, "" when it has none.
  std::string installIcons(const std::filesystem::path& program) const;
  bool writeMenu(const std::string& group) const;

  MenuFolders folders_;
  std::string currentGroup_;  // items go into the group created last
};

// The desktop-entry form of an Exec program: quoted, with the escapes the format asks for.
std::string desktopExecValue(std::string_view program);

}  // namespace kinvela
