// kinvtool tree: the laid-out boxes of a tree on screen or on printed pages, for scripts
// and tests, or the tree drawn into a picture or printed into a PDF.

#include <cstdio>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "app/kinvtool/Usage.h"
#include "core/database/DatabaseFile.h"
#include "core/database/FileBytes.h"
#include "core/draw/RecordingSurface.h"
#include "core/trees/PrintPages.h"
#include "core/trees/ScreenTree.h"
#include "core/trees/TreeBuilder.h"
#ifdef KINVTOOL_WITH_QT
#include "app/kinvtool/TreePages.h"
#include "app/kinvtool/TreePicture.h"
#endif

namespace kinvela::tool {

namespace {

constexpr int kDefaultGenerations = 99;  // what the setup offers, and the complete tree's

std::optional<int> numberOption(const Arguments& args, const std::string& name, int low, int high,
                                int missing) {
  const auto text = args.option(name);
  return text ? parseNumber(*text, low, high) : std::optional<int>(missing);
}

void printBoxes(const TreeLayout& tree) {
  std::printf("person\tancestor\trow\tx\ty\twidth\theight\n");
  for (const auto& root : tree.roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      std::printf("%d\t%d\t%d\t%d\t%d\t%d\t%d\n", node.person->number(), node.ancestorNumber,
                  node.generation, tree.row(node.generation).x, node.y, node.width, node.height);
    });
  }
}

int writePicture(const Database& database, const TreeRequest& request, const std::string& file,
                 bool png) {
#ifdef KINVTOOL_WITH_QT
  const std::string error =
      writeTreePicture(database, request, file, png ? PictureKind::png : PictureKind::pdf);
  return error.empty() ? 0 : failure(file, error);
#else
  (void)database;
  (void)request;
  (void)png;
  return failure(file, "this kinvtool is built without Qt and draws no pictures");
#endif
}

// Where the tree goes: the screen, or the printed pages of --output. The suns exist only
// on paper, where they are printed like posters.
std::optional<std::optional<PrintOutput>> outputOption(const Arguments& args, TreeKind kind) {
  const auto text = args.option("output");
  if (kind == kDescendantSun || kind == kAncestorSun) {
    if (text && *text != "poster") return std::nullopt;
    return kind == kDescendantSun ? PrintOutput::descendantSun : PrintOutput::ascendantSun;
  }
  if (!text) return std::optional<PrintOutput>();
  if (*text == "poster") return PrintOutput::poster;
  if (*text == "book") return PrintOutput::book;
  return std::nullopt;
}

// The pages of the print and the page of every box, measured with fixed metrics on an
// A4 page at 300 dots per inch.
void printPages(const Database& database, const TreeRequest& request, PrintOutput output,
                const LogFont& treeFont) {
  RecordingSurface surface;
  TreeLayout tree(database, surface);
  buildTree(request, request.generations, tree);
  layoutPages(tree, treeFont, output);
  std::printf("pages\t%d\t%d\n", tree.pagesAcross, tree.pagesDown);
  std::printf("person\tancestor\trow\ty\tpage\n");
  for (const auto& root : tree.roots) {
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      std::printf("%d\t%d\t%d\t%d\t%d\n", node.person->number(), node.ancestorNumber,
                  node.generation, node.y, node.pageNumber);
    });
  }
}

int writePages(const Database& database, const TreeRequest& request, PrintOutput output,
               const Profile& profile, const Today& today, const std::string& file) {
#ifdef KINVTOOL_WITH_QT
  const std::string error = writeTreePages(database, request, output, profile, today, file);
  return error.empty() ? 0 : failure(file, error);
#else
  (void)database;
  (void)request;
  (void)output;
  (void)profile;
  (void)today;
  return failure(file, "this kinvtool is built without Qt and prints no pages");
#endif
}

}  // namespace

int runTree(int argc, char** argv) {
  const auto args = parseArguments(
      argc, argv, 2, {"person", "kind", "generations", "format", "png", "pdf", "output", "today"},
      {"layout", "index"});
  if (!args || args->positional.size() != 1) return usageError(kTreeUsage);
  const auto png = args->option("png");
  const auto pdf = args->option("pdf");
  if (args->flag("layout") + png.has_value() + pdf.has_value() != 1) return usageError(kTreeUsage);
  const auto person = numberOption(*args, "person", 1, 16380, 0);
  const auto kind = numberOption(*args, "kind", kAncestorTree, kAncestorSun, 0);
  const auto generations = numberOption(*args, "generations", 0, 65535, kDefaultGenerations);
  // Taken like every command's date format, but the boxes show the stored date texts as
  // they stand, so it does not move a box.
  const auto format = numberOption(*args, "format", 0, kDateFormatCount - 1, 0);
  if (!person || *person == 0 || !kind || *kind == 0 || !generations || !format) {
    return usageError(kTreeUsage);
  }
  const auto output = outputOption(*args, static_cast<TreeKind>(*kind));
  if (!output || (*output && png)) return usageError(kTreeUsage);
  const auto today = todayOption(*args);
  if (!today) return usageError(kTreeUsage);

  const std::string& file = args->positional[0];
  if (const auto out = png ? png : pdf; out && isSameFile(file, *out)) return outputIsInput(*out);
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));
  const Person* start = database.persons.personByNumber(*person);
  if (!start || !start->isInUse()) {
    return failure(file, "no person " + std::to_string(*person));
  }

  // The box contents are the profile's remembered choice, as the setup starts with them.
  const auto loaded = toolProfile(*args);
  if (!loaded) return 1;
  const Profile& profile = *loaded;
  TreeRequest request;
  request.person = static_cast<std::int16_t>(*person);
  request.kind = static_cast<TreeKind>(*kind);
  request.generations = static_cast<std::uint16_t>(
      request.kind == kCompleteTree ? kDefaultGenerations : *generations);
  request.options.flags = profile.treeOptions;
  // Only a book has an index, and only when it is asked for.
  request.options.setFlag(TreeOptions::kIndex,
                          args->flag("index") && *output == std::optional(PrintOutput::book));

  if (*output) {
    if (pdf) return writePages(database, request, **output, profile, *today, *pdf);
    printPages(database, request, **output, profile.treeFont);
    return 0;
  }
  if (png || pdf) return writePicture(database, request, png ? *png : *pdf, png.has_value());

  // Fixed metrics, so the numbers are the same on every machine.
  RecordingSurface surface;
  TreeLayout tree(database, surface);
  buildScreenTree(request, tree);
  printBoxes(tree);
  return 0;
}

}  // namespace kinvela::tool
