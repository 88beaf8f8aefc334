// kinvtool tree: the laid-out boxes of a tree on screen, for scripts and tests.

#include <cstdio>
#include <optional>
#include <string>

#include "app/kinvtool/Arguments.h"
#include "app/kinvtool/Commands.h"
#include "app/kinvtool/ToolProfile.h"
#include "app/kinvtool/ToolSupport.h"
#include "core/database/DatabaseFile.h"
#include "core/draw/RecordingSurface.h"
#include "core/trees/ScreenTree.h"
#ifdef KINVTOOL_WITH_QT
#include "app/kinvtool/TreePicture.h"
#endif

namespace kinvela::tool {

namespace {

constexpr const char* kUsage =
    "tree DB.gen --person N --kind 1-4 [--generations G] [--format 0-7] --layout | --png FILE | "
    "--pdf FILE";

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

}  // namespace

int runTree(int argc, char** argv) {
  const auto args = parseArguments(
      argc, argv, 2, {"person", "kind", "generations", "format", "png", "pdf"}, {"layout"});
  if (!args || args->positional.size() != 1) return usageError(kUsage);
  const auto png = args->option("png");
  const auto pdf = args->option("pdf");
  if (args->flag("layout") + png.has_value() + pdf.has_value() != 1) return usageError(kUsage);
  const auto person = numberOption(*args, "person", 1, 16380, 0);
  const auto kind = numberOption(*args, "kind", kAncestorTree, kCompleteTree, 0);
  const auto generations = numberOption(*args, "generations", 0, 65535, kDefaultGenerations);
  // Taken like every command's date format, but the boxes show the stored date texts as
  // they stand, so it does not move a box.
  const auto format = numberOption(*args, "format", 0, kDateFormatCount - 1, 0);
  if (!person || *person == 0 || !kind || *kind == 0 || !generations || !format) {
    return usageError(kUsage);
  }

  const std::string& file = args->positional[0];
  Database database;
  if (const auto error = readDatabase(database, file)) return failure(file, describe(*error));
  const Person* start = database.persons.personByNumber(*person);
  if (!start || !start->isInUse()) {
    return failure(file, "no person " + std::to_string(*person));
  }

  // The box contents are the profile's remembered choice, as the setup starts with them.
  const Profile profile = toolProfile(*args);
  TreeRequest request;
  request.person = static_cast<std::int16_t>(*person);
  request.kind = static_cast<TreeKind>(*kind);
  request.generations = static_cast<std::uint16_t>(
      request.kind == kCompleteTree ? kDefaultGenerations : *generations);
  request.options.flags = profile.treeOptions;

  if (png || pdf) return writePicture(database, request, png ? *png : *pdf, png.has_value());

  // Fixed metrics, so the numbers are the same on every machine.
  RecordingSurface surface;
  TreeLayout tree(database, surface);
  buildScreenTree(request, tree);
  printBoxes(tree);
  return 0;
}

}  // namespace kinvela::tool
