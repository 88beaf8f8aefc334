#pragma once

#include <cstdint>
#include <string>

#include "core/draw/LogFont.h"
#include "core/draw/Surface.h"
#include "core/trees/SunLayout.h"
#include "core/trees/TreeDrawing.h"
#include "core/trees/TreeLayout.h"

namespace kinvela {

// Draws a laid-out sun chart on dc as a print viewport maps it: the rings and sector
// borders once, then every box's lines written outwards along the radius at its angle.
class SunDrawing {
 public:
  // treeFont as the caller scaled it; a height of -1 (a preview too small for text)
  // leaves every text out.
  SunDrawing(TreeLayout& layout, Surface& dc, TreeViewport viewport, LogFont treeFont);

  // Every root in order.
  void drawTree();

 private:
  struct Mapped {
    int x = 0;
    int y = 0;
    bool inView = true;
  };

  void drawSubtree(const TreeNode& node);
  // The node's drawing; false when its children are not drawn.
  bool drawSunNode(const TreeNode& node);
  void drawRings();
  void drawRay(std::int32_t position, std::int32_t inner, std::int32_t outer);
  void writeLines(const TreeNode& node);
  void writeLine(const TreeNode& node, std::int32_t position, const std::string& line);

  Mapped map(SunPoint point) const;
  int mapX(std::int64_t v) const;
  int mapY(std::int64_t v) const;
  std::int32_t outerRadius() const;
  int ringCount() const;

  TreeLayout& layout_;
  Surface& dc_;
  TreeViewport viewport_;
  LogFont treeFont_;
  bool ringsPending_ = true;
};

}  // namespace kinvela
