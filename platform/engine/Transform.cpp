/*
 * Implements the parent-child tree and the conversions between local and world space. World values
 * are not stored but computed by walking the parent links, and the virtual OffsetInParent lets a
 * subclass decide where an object sits in its parent. Points are scaled and turned about z only,
 * so x and y euler angles do not affect them. parent_ and the parent's children_ must always
 * agree, and the World is told of parent changes and keeps the order of root objects.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/ObjectPath.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyListeners.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  float radians = degrees * kDegreesToRadians;
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Lets a zero scale be inverted without infinities: the lost axis comes back as 0.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

// First match depth first, so a later sibling of the same name is tried when an earlier one
// lacks the rest of the path.
Transform* Descend(const Transform* from, const std::vector<std::string_view>& parts, size_t index) {
  // All steps are matched. An empty path has no steps, so Find("") gives the starting transform
  // itself.
  if (index == parts.size()) return const_cast<Transform*>(from);
  for (Transform* child : from->children())
    if (child->gameObject().name() == parts[index])
      if (Transform* found = Descend(child, parts, index + 1)) return found;
  return nullptr;
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject& object = *gameObject_;
  // IsChildOf also counts the transform itself, so this refuses self-parenting as well as cycles,
  // which would make the upward loops endless.
  if (parent && parent->IsChildOf(this)) {
    Log::Error("Cannot put '{0}' under '{1}': it is that object's ancestor", object.name(), parent->gameObject().name());
    return;
  }
  if (parent && &parent->gameObject().world() != &object.world()) {
    Log::Error("Cannot put '{0}' under '{1}': they belong to different worlds", object.name(), parent->gameObject().name());
    return;
  }
  // The active state and world values depend on the parent chain, so they are taken before the
  // links change.
  bool wasActive = object.activeInHierarchy();
  Vector3 worldPosition = position();
  float worldRotation = worldRotationZ();
  Vector3 worldScale = lossyScale();

  Transform* oldParent = parent_;
  if (oldParent) {
    auto& siblings = oldParent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  object.world().OnParentChanged(object, oldParent);

  if (worldPositionStays) {
    // Local values are rebuilt against the new parent: world scale 2 under a parent of scale 4
    // becomes local 0.5. When worldPositionStays is false, the local values are kept and the
    // object moves with its new parent.
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3::One();
    float parentRotation = parent ? parent->worldRotationZ() : 0;
    localEuler_.z = worldRotation - parentRotation;
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
    SetPosition(worldPosition);
  }
  // Last, so that code reacting to these calls finds the new links and the final placement.
  object.PropagateActiveChange(wasActive);
  HierarchyListeners::NotifyParentChanged(object);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error("GetChild({0}) on '{1}', which has {2} children", index, gameObject_->name(), childCount());
    return nullptr;
  }
  return children_[index];
}

Transform* Transform::Find(std::string_view path) const { return Descend(this, SplitObjectPath(path), 0); }

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

const Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  // Root objects have no parent list, so the world holds their order.
  if (!parent_) return gameObject_->world().RootSiblingIndex(*gameObject_);
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject_->world().SetRootSiblingIndex(*gameObject_, index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the removal, so `index` is the final position: moving A to 2 in [A, B, C] leaves
  // [B, C], then gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// INT_MAX relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Vector3 Transform::position() const {
  Vector3 offset = OffsetInParent();
  return parent_ ? parent_->TransformPoint(offset) : offset;
}

void Transform::SetPosition(Vector3 worldPosition) {
  SetOffsetInParent(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) {
    s.x *= t->localScale_.x;
    s.y *= t->localScale_.y;
    s.z *= t->localScale_.z;
  }
  return s;
}

// A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
float Transform::worldRotationZ() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localEuler_.z;
  return z;
}

// Scale, then turn, then offset, then the same in each parent. With scale 2, rotation 90 and
// offset (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  Vector2 turned = Rotate(scaled, localEuler_.z);
  Vector3 offset = OffsetInParent();
  Vector3 inParent{turned.x + offset.x, turned.y + offset.y, local.z * localScale_.z + offset.z};
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: the (10, 2) of that example
// loses its offset to give (0, 2), turns back to (2, 0) and scales down to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 offset = OffsetInParent();
  Vector2 turned = Rotate({inParent.x - offset.x, inParent.y - offset.y}, -localEuler_.z);
  return {SafeDivide(turned.x, localScale_.x), SafeDivide(turned.y, localScale_.y),
          SafeDivide(inParent.z - offset.z, localScale_.z)};
}

Vector2 Transform::up() const { return Rotate({0, 1}, worldRotationZ()); }
Vector2 Transform::right() const { return Rotate({1, 0}, worldRotationZ()); }

}  // namespace Corvel::Platform
