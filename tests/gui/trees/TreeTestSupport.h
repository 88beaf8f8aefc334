#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "GuiTestSupport.h"
#include "editing/EditingTestSupport.h"
#include "gui/trees/TreeContext.h"
#include "gui/trees/TreeWindow.h"

namespace kinvela::test {

// Three generations and a stranger:
//   Hans (1) + Anna (2): Karen (4), Peter (3)      Ole (8) + Eva (9): Maria (5)
//   Peter (3) + Maria (5): Jens (6), Lise (7)      Otto (10) belongs to no family
// with the tree windows opened in a test, closed after it.
class TreeWindowFixture : public ::testing::Test {
 protected:
  static constexpr std::int16_t kHans = 1, kAnna = 2, kPeter = 3, kKaren = 4, kMaria = 5, kJens = 6,
                                kLise = 7, kOle = 8, kEva = 9, kOtto = 10;

  TreeWindowFixture();
  ~TreeWindowFixture() override;

  // A family of husband and wife with children in this order; its number.
  std::int16_t couple(std::int16_t husband, std::int16_t wife,
                      std::initializer_list<std::int16_t> children);
  TreeContext context();
  // A tree window for the request, shown and laid out.
  TreeWindow& open(TreeKind kind, std::int16_t person, int generations = 99);
  TreeWindow& open(const TreeRequest& request);
  // The windows handed to the program since the test began, open or closed.
  const std::vector<QPointer<TreeWindow>>& windows() const { return windows_; }

  PickListWorld world;
  ScriptedDialogs dialogs;
  RecordingHelp help{dialogs};

 private:
  std::vector<QPointer<TreeWindow>> windows_;
};

// Where in the window's canvas the box of node lies, in detail mode: its top left.
QPoint boxOnCanvas(const TreeWindow& window, const TreeNode& node);
// The first box of person n in the window's tree.
const TreeNode& boxOf(const TreeWindow& window, int n);
void clickCanvas(TreeWindow& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

}  // namespace kinvela::test
