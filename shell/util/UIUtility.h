// UIUtility: two UI layout helpers: rebuilding the self-sizing nodes of a subtree, children
// before parents, and turning an object into a drawn straight line.
#pragma once
#include "platform/engine/Math.h"

namespace Corvel::Platform {
class GameObject;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UIUtility {
 public:
  // A missing or inactive node is skipped; otherwise its children first (in child order), then
  // the node's own layout when it carries a content-size fitter.
  static void RefreshContentFitters(Platform::Transform* transform);
  // Gives `line` a black 1 x 1 image, 4 wide and as long as the segment (at least 1), turned
  // from pointing straight down to the segment's direction. Its position is not changed.
  static void DrawLine(Platform::GameObject* line, Platform::Vector2 startPos, Platform::Vector2 endPos);
};

}  // namespace Corvel
