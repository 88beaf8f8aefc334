/*
 * Holds the usage lines as plain C strings, each starting with the command's name but not the
 * program's, which runHelp puts in front. The table in main.cpp ties each line to its function.
 * Nothing parses these texts, so a changed option or range must be changed here by hand as well.
 */
#pragma once

// What each command takes, as `help` lists it and as the command repeats it when it is
// called wrongly: one text for both, so they cannot drift apart.

namespace kinvela::tool {

// runHelp takes no further argument and answers one with this line.
inline constexpr const char* kHelpUsage = "help";
inline constexpr const char* kDateUsage =
    "date [--format 0-7] [--today YYYY-MM-DD] [--profile FILE] TEXT";
inline constexpr const char* kConvertDatesUsage =
    "convert-dates IN.gen OUT.gen --from 0-7 --to 1-7 [--today YYYY-MM-DD]";
inline constexpr const char* kNewUsage = "new OUT.gen";
inline constexpr const char* kInfoUsage = "info FILE.gen";
inline constexpr const char* kCheckUsage = "check [--clean] FILE.gen";
inline constexpr const char* kCopyUsage = "copy IN.gen OUT.gen";
inline constexpr const char* kGenerateUsage =
    "generate OUT.gen [--persons 1-16380] [--seed N] [--format 1-7]";
inline constexpr const char* kCompressUsage = "compress IN OUT";
inline constexpr const char* kExpandUsage = "expand IN OUT";
// Two forms in one string: help prints the program's name only before the first.
inline constexpr const char* kImportUsage =
    "import FILE.ged OUT.gen | import FILE.ged --into DB.gen  [--list] [--profile FILE]";
inline constexpr const char* kExportUsage =
    "export IN.gen OUT.ged [--mode 1-6] [--person N] [--today YYYY-MM-DD] [--profile FILE]";
inline constexpr const char* kPersonsUsage =
    "persons DB.gen [--sort 1-5] [--ids] [--format 0-7] [--today YYYY-MM-DD]";
// Exactly one of --layout, --png and --pdf must be given, and --output rules out --png. Without
// --generations the tree gets 99. The adjacent literals are joined as they stand, so each piece
// needs its blank at the end.
inline constexpr const char* kTreeUsage =
    "tree DB.gen --person N --kind 1-6 [--output poster|book [--index]] [--generations G] "
    "[--format 0-7] [--today YYYY-MM-DD] [--profile FILE] --layout | --png FILE | --pdf FILE "
    "(kinds 5 and 6, the suns, print only)";
// The findings go to standard output with --pdf too.
inline constexpr const char* kValidateUsage =
    "validate DB.gen [--format 0-7] [--today YYYY-MM-DD] [--profile FILE] [--pdf FILE]";
inline constexpr const char* kSearchUsage =
    "search DB.gen TEXT [--families] [--fields names,dates,places,sources,addresses,notes,other]";
inline constexpr const char* kStatsUsage =
    "stats DB.gen --kind 1-5 [--select all|ancestors|descendants --person N] [--format 0-7] "
    "[--today YYYY-MM-DD] [--profile FILE] [--pdf FILE]";
inline constexpr const char* kReportUsage =
    "report DB.gen --kind 1-9 [--person N] [--select one|ancestors|descendants|all] "
    "[--sort 0-5] [--data LIST|all|none] [--no-headline] [--format 0-7] [--today YYYY-MM-DD] "
    "[--profile FILE] (--pdf FILE | --text FILE)";

}  // namespace kinvela::tool
