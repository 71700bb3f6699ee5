// Transform: position, rotation (degrees about z) and scale of a GameObject relative to its
// parent, plus the parent/child links and sibling order of the scene graph.
#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

class GameObject;

class Transform {
 public:
  virtual ~Transform() = default;
  GameObject& gameObject() const { return *gameObject_; }

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world position (as the engine's SetParent default does).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // "a/b/c" relative to this transform; null when any step is missing. Inactive children count.
  Transform* Find(std::string_view path) const;
  Transform* root();
  const Transform* root() const;
  // True for this transform itself and for any of its descendants.
  bool IsChildOf(const Transform* ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // For a rect transform this is the pivot relative to the parent's pivot (anchors applied);
  // setting it moves anchoredPosition.
  Vector3 localPosition() const { return OffsetInParent(); }
  void SetLocalPosition(Vector3 p) { SetOffsetInParent(p); }
  // Euler angles in degrees; only z turns 2D content, x and y are kept for completeness.
  Vector3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 worldPosition);
  Vector3 lossyScale() const;
  float worldRotationZ() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // The engine's "up" direction of this object in world space.
  Vector2 up() const;
  Vector2 right() const;

 protected:
  friend class GameObject;
  friend class World;
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  // Local point of this transform's origin as the parent sees it (rect transforms add anchors).
  virtual Vector3 OffsetInParent() const { return localPosition_; }
  virtual void SetOffsetInParent(Vector3 p) { localPosition_ = p; }

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
};

}  // namespace Corvel::Platform
