/*
 * Keeps the one shared list of enabled drawables, as plain pointers it doesn't own.
 */
#include "battle/debug/DebugDrawable.h"

#include <algorithm>

namespace Corvel {

namespace {
std::vector<DebugDrawable*>& List() {
  static std::vector<DebugDrawable*> list;
  return list;
}
}  // namespace

// Leaves no dangling pointer in the list; erasing an absent entry does nothing.
DebugDrawable::~DebugDrawable() { EndDebugDraw(); }

const std::vector<DebugDrawable*>& DebugDrawable::Enabled() { return List(); }

void DebugDrawable::BeginDebugDraw() {
  if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}

void DebugDrawable::EndDebugDraw() { std::erase(List(), this); }

}  // namespace Corvel
