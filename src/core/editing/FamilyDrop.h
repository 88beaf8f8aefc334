#pragma once

#include <cstdint>
#include <vector>

#include "core/editing/FamilyLinks.h"

namespace kinvela {

// The places of the family editor a drag starts from or ends on (their control ids).
enum class DropPlace : int {
  none = 0,
  children = 200,
  allPersons = 201,
  spouses = 202,
  person = 222,
  father = 223,
  mother = 224,
};

// What the family editor shows: the person in the middle and which parents.
struct FamilyEditorState {
  std::int16_t editorPerson = 0;
  bool personLoaded = false;
  bool adoptiveView = false;
};

// Performs the drop of dragged (a person number) from source on target, asking and
// warning through the context's prompts. The result tells whether the view must be
// shown again (false for ignored drops and for refused related persons).
bool performDrop(LinkContext& context, FamilyEditorState& state, std::int16_t dragged,
                 DropPlace source, DropPlace target);

// The targets that accept a drop from source in this state, for a keyboard menu.
std::vector<DropPlace> allowedTargets(const FamilyEditorState& state, DropPlace source);

}  // namespace kinvela
