/*
 * Decides whether a drag between two places of the family editor means anything and turns it into
 * a change of the shown person or of the links. The same test, accepts, stands behind performDrop
 * and allowedTargets, so a menu built from the latter offers no target that a drop would ignore
 * for its places alone. performDrop then looks up both persons and hands over to the linking
 * functions.
 */
#include "core/editing/FamilyDrop.h"

#include <initializer_list>

namespace kinvela {

namespace {

bool isOneOf(DropPlace place, std::initializer_list<DropPlace> places) {
  for (const DropPlace p : places) {
    if (p == place) return true;
  }
  return false;
}

// Whether a drop from source on target does something (of any person but the one shown).
bool accepts(const FamilyEditorState& state, DropPlace source, DropPlace target) {
  if (target == DropPlace::none || source == DropPlace::none || source == target) return false;
  if (source == DropPlace::person && target == DropPlace::allPersons) return false;
  const bool toListOrPerson = isOneOf(target, {DropPlace::allPersons, DropPlace::person});
  // Links are made only from the list of all persons; a relative can just be dragged back there or
  // opened, so father to children is refused.
  if (source != DropPlace::allPersons && !toListOrPerson) return false;
  // Until a person is loaded, opening one is the only drop left.
  return target == DropPlace::person || state.personLoaded;
}

LinkKind linkKindOf(DropPlace source) {
  switch (source) {
    case DropPlace::father:
      return LinkKind::father;
    case DropPlace::mother:
      return LinkKind::mother;
    default:
      return LinkKind::childOrSpouse;
  }
}

}  // namespace

bool performDrop(LinkContext& context, FamilyEditorState& state, std::int16_t dragged,
                 DropPlace source, DropPlace target) {
  if (dragged == state.editorPerson || !accepts(state, source, target)) return false;
  Person* d = linkedPerson(context.database, dragged);
  if (!d) return false;
  // Opening a person changes no link, so this returns before databaseChanged is set; the view goes
  // back to the natural parents.
  if (target == DropPlace::person) {
    state.personLoaded = true;
    state.adoptiveView = false;
    state.editorPerson = dragged;
    return true;
  }
  Person* p = linkedPerson(context.database, state.editorPerson);
  if (!p) return false;
  // A removal skips this test, because there the two are expected to be related and it would
  // refuse the drop.
  if (target != DropPlace::allPersons && related(context, p, d)) return false;
  context.database.databaseChanged = true;
  switch (target) {
    case DropPlace::children:
      makeChild(context, *d, *p);
      break;
    case DropPlace::allPersons:
      removeLink(context.database, *d, *p, linkKindOf(source), state.adoptiveView);
      break;
    case DropPlace::spouses:
      marry(context, *d, *p);
      break;
    case DropPlace::father:
      makeParent(context, *d, *p, ParentRole::father, state.adoptiveView);
      break;
    case DropPlace::mother:
      makeParent(context, *d, *p, ParentRole::mother, state.adoptiveView);
      break;
    default:
      return false;
  }
  return true;
}

std::vector<DropPlace> allowedTargets(const FamilyEditorState& state, DropPlace source) {
  std::vector<DropPlace> targets;
  for (const DropPlace target : {DropPlace::children, DropPlace::spouses, DropPlace::father,
                                 DropPlace::mother, DropPlace::allPersons, DropPlace::person}) {
    if (accepts(state, source, target)) targets.push_back(target);
  }
  return targets;
}

}  // namespace kinvela
