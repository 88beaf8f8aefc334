/*
 * Builds the small family database that the tree tests share and keeps track of the tree windows
 * they open. Persons and couples are added when the fixture is made; context() then gives dialogs
 * and windows access to that world and records the windows handed to the program. The destructor
 * deletes those still alive. The free functions locate a person's box and click on the canvas.
 */
#include "trees/TreeTestSupport.h"

#include <QTest>

#include "../../core/database/CoupleBuilding.h"
#include "core/trees/TreeLayout.h"
#include "gui/trees/TreeCanvas.h"
#include "gui/trees/TreeWindowState.h"

namespace kinvela::test {

TreeWindowFixture::TreeWindowFixture() {
  const struct {
    const char* name;
    bool male;
  } persons[] = {{"Hans Berg", true},    {"Anna Berg", false},  {"Peter Berg", true},
                 {"Karen Berg", false},  {"Maria Holm", false}, {"Jens Berg", true},
                 {"Lise Berg", false},   {"Ole Holm", true},    {"Eva Holm", false},
                 {"Otto Stranger", true}};
  // Persons are numbered in the order they are added, so the table must stay in step with kHans =
  // 1 to kOtto = 10.
  for (const auto& p : persons) world.add({p.name, p.male, "1900", "", ""});
  couple(kHans, kAnna, {kKaren, kPeter});
  couple(kOle, kEva, {kMaria});
  couple(kPeter, kMaria, {kJens, kLise});
}

TreeWindowFixture::~TreeWindowFixture() {
  // A QPointer is null once its window is gone, and deleting null does nothing.
  for (const QPointer<TreeWindow>& window : windows_) delete window.data();
}

std::int16_t TreeWindowFixture::couple(std::int16_t husband, std::int16_t wife,
                                       std::initializer_list<std::int16_t> children) {
  return addCouple(
      world.database, husband, wife, children,
      [this](std::int16_t n) -> Person& { return world.person(n); }, world.today);
}

TreeContext TreeWindowFixture::context() {
  // Entries are never removed, so windows() also counts closed windows; a widget that is no
  // TreeWindow would be recorded as null.
  return {world.database,
          world.profile,
          world.today,
          world.lastPickedRow,
          dialogs,
          help,
          [this](QWidget& window) { windows_.emplace_back(qobject_cast<TreeWindow*>(&window)); }};
}

TreeWindow& TreeWindowFixture::open(TreeKind kind, std::int16_t person, int generations) {
  TreeRequest request;
  request.person = person;
  request.kind = kind;
  request.generations = static_cast<std::uint16_t>(generations);
  request.options.setFlag(TreeOptions::kIdNumber, true);
  return open(request);
}

TreeWindow& TreeWindowFixture::open(const TreeRequest& request) {
  auto* window = new TreeWindow(request, context());
  windows_.emplace_back(window);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
  return *window;
}

QPoint boxOnCanvas(const TreeWindow& window, const TreeNode& node) {
  const TreeWindowState& state = window.state();
  return {window.layout().row(node.generation).x - state.originX(), node.y - state.originY()};
}

const TreeNode& boxOf(const TreeWindow& window, int n) {
  for (const auto& root : window.layout().roots) {
    const TreeNode* found = nullptr;
    forEachNode(static_cast<const TreeNode&>(*root), [&](const TreeNode& node) {
      // forEachNode goes on after a match, so the null test keeps the first box when a person has
      // several.
      if (found == nullptr && node.person->number() == n) found = &node;
    });
    if (found != nullptr) return *found;
  }
  ADD_FAILURE() << "person " << n << " has no box";
  return *window.layout().roots.front();
}

void clickCanvas(TreeWindow& window, QPoint at, Qt::MouseButton button) {
  QTest::mouseClick(window.canvas(), button, {}, at);
}

}  // namespace kinvela::test
