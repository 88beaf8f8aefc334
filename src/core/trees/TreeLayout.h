#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/trees/GenerationRow.h"
#include "core/trees/TreeNode.h"
#include "core/trees/TreeRequest.h"

namespace kinvela {

struct Database;
class Person;
class PersonList;
class Surface;

// The layout state of one tree: its boxes, its generation columns and what the passes
// share. Each tree window has its own, so two trees never see each other's tables.
//
// What the tree knows about a person (whether it has a box, which box, its place in its
// row) is kept here by person number rather than in the persons themselves, so building
// a tree leaves the database untouched and two trees cannot overwrite each other's marks.
class TreeLayout {
 public:
  // The tree is measured on dc; database and dc must outlive the layout.
  TreeLayout(const Database& database, Surface& dc);
  TreeLayout(const TreeLayout&) = delete;
  TreeLayout& operator=(const TreeLayout&) = delete;

  const Database& database() const { return database_; }
  Surface& dc() const { return dc_; }

  // Row g, 1..generationCount.
  GenerationRow& row(int g) { return generationTable[static_cast<std::size_t>(g - 1)]; }
  const GenerationRow& row(int g) const { return generationTable[static_cast<std::size_t>(g - 1)]; }

  // The person has a box in this tree.
  bool includes(const Person& person) const;
  // The box last made for the person, or nullptr.
  TreeNode* nodeOf(const Person& person) const;
  // The person's position (1..) in its row's persons; 0 when it has no box.
  int rowIndexOf(const Person& person) const;
  // Sets includedMark of exactly the persons of this tree, for the lists that pick among
  // them.
  void markIncluded(PersonList& persons) const;

  // Used by the builder as it meets persons.
  void clearPersonMarks();
  void setIncluded(const Person& person, TreeNode* node);
  void setRowIndex(const Person& person, int index);

  std::int32_t kind = kAncestorTree;
  std::int32_t pivot = 0;  // combination tree: the start person's column row
  std::int16_t digitWidth = 0;
  std::int16_t digitHeight = 0;
  std::int16_t maxLines = 0;
  TreeOptions options;

  std::vector<GenerationRow> generationTable;
  int generationCount = 0;
  std::vector<std::unique_ptr<TreeNode>> roots;
  int nodeCount = 0;
  int lowestGeneration = 1;
  int highestGeneration = 1;

  // Print pages in device units of the measuring surface; the margins and usable sizes
  // are those of the book form.
  std::int32_t pageWidth = 0;
  std::int32_t pageHeight = 0;
  std::int16_t usableWidth = 0;
  std::int16_t usableHeight = 0;
  std::int16_t topMargin = 0;
  std::int16_t bottomMargin = 0;
  std::int16_t leftMargin = 0;
  std::int16_t labelWidth = 0;
  double pxPerMmX = 0.0;
  double pxPerMmY = 0.0;
  bool bookForm = false;

  std::int32_t totalWidth = 0;
  std::int32_t totalHeight = 0;
  // The print's grid of pages.
  std::int32_t pagesAcross = 0;
  std::int32_t pagesDown = 0;

  // Sun charts: the centre in tree units, the tree units of angular position per tenth
  // of a degree, and for the ascendant sun the length of its full circle and its
  // outermost generation drawn.
  std::int32_t centreX = 0;
  std::int32_t centreY = 0;
  double unitsPerTenth = 0.0;
  std::int32_t circumference = 0;
  std::int16_t lastRing = 0;

 private:
  struct PersonMark {
    TreeNode* node = nullptr;  // non-null exactly when the person is included
    std::int16_t rowIndex = 0;
  };

  PersonMark* markOf(const Person& person);
  const PersonMark* markOf(const Person& person) const;

  const Database& database_;
  Surface& dc_;
  std::vector<PersonMark> marks_;  // by person number - 1
};

}  // namespace kinvela
