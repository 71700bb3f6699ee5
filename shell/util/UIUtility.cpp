/*
 * Both helpers act at once on the objects passed in and keep no state between calls: one walks a
 * subtree depth-first to rebuild layouts, the other sets an object's image, then its rotation,
 * then its size.
 */
#include "shell/util/UIUtility.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Corvel {

void UIUtility::RefreshContentFitters(Platform::Transform* transform) {
  if (transform == nullptr || !transform->gameObject().activeInHierarchy()) return;
  // Iterates over a copy, so a rebuild deeper down that alters the child list cannot invalidate
  // the loop.
  const std::vector<Platform::Transform*> children = transform->children();
  // Children go first so that a parent's fitter measures sizes that are already up to date.
  for (Platform::Transform* child : children) RefreshContentFitters(child);
  auto* rect = dynamic_cast<Platform::RectTransform*>(transform);
  if (rect != nullptr && transform->gameObject().GetComponent<Platform::ContentSizeFitter>() != nullptr)
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIUtility::DrawLine(Platform::GameObject* line, Platform::Vector2 startPos, Platform::Vector2 endPos) {
  if (line == nullptr) return;
  auto pixel = std::make_shared<Platform::Sprite>();
  pixel->name = "line pixel";
  pixel->color = Platform::Color::Black();
  pixel->size = {1, 1};
  pixel->pivot = {0.5f, 0.5f};
  auto* image = line->AddComponent<Platform::Image>();
  image->SetSprite(pixel);
  image->SetColor(Platform::Color::Black());

  const Platform::Vector2 down{0, -1};
  const Platform::Vector2 segment = endPos - startPos;
  const float lengths = down.Magnitude() * segment.Magnitude();
  float angle = 0;
  // Coinciding points would divide by zero, so the angle stays 0.
  if (lengths >= 1e-15f) {
    // Rounding can push the ratio just past 1 or -1, where acos gives NaN.
    const float cosine = std::clamp(Platform::Vector2::Dot(down, segment) / lengths, -1.0f, 1.0f);
    angle = std::acos(cosine) * 180.0f / 3.14159265358979f;
    // acos yields only 0 to 180, so the sign of x picks the side: segment (3, 4) gives cosine -0.8
    // and about 143 degrees, (-3, 4) about -143.
    if (segment.x < 0) angle = -angle;  // to the left turns clockwise
  }
  Platform::Vector3 euler = line->transform().localEulerAngles();
  euler.z = angle;
  line->transform().SetLocalEulerAngles(euler);

  Platform::RectTransform* rect = line->rectTransform();
  // The image and rotation are already applied by this point.
  if (rect == nullptr) {
    Platform::Log::Error("DrawLine: '{0}' is not a UI object; its size is left alone.", line->name());
    return;
  }
  rect->SetSizeDelta({4, std::max(1.0f, segment.Magnitude())});
}

}  // namespace Corvel
