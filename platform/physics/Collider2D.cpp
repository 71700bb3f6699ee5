/*
 * Ties a collider component to Physics2D: Awake registers it, OnEnable and OnDisable flip the live
 * flag, and OnDestroy or the destructor takes it out. Setters for trigger state, offset and filter
 * bits store the value, then mark the attached body's fixtures dirty for the next step. Before
 * registration that mark does nothing.
 */
#include "platform/physics/Collider2D.h"

#include <limits>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Corvel::Platform {
namespace {

long long NextColliderSerial() {
  static long long next = 0;
  return ++next;
}

// A missing key keeps the fallback silently; a value such as 70000, -1 or 1.5 keeps it too but is
// logged, so the cast never cuts bits off.
std::uint16_t ReadBits(const Json& fields, const char* key, std::uint16_t fallback) {
  auto found = fields.find(key);
  if (found == fields.end()) return fallback;
  if (!found->is_number_integer() || found->get<long long>() < 0 ||
      found->get<long long>() > std::numeric_limits<std::uint16_t>::max()) {
    Log::Error("Collider: \"{0}\" must be a whole number from 0 to 65535, got {1}.", key, found->dump());
    return fallback;
  }
  return static_cast<std::uint16_t>(found->get<long long>());
}

}  // namespace

Collider2D::Collider2D() : serial_(NextColliderSerial()) {}

Collider2D::~Collider2D() {
  if (registered_) Physics2D::Instance().RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  MarkGeometryChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  MarkGeometryChanged();
}

void Collider2D::SetCategory(std::uint16_t bits) {
  category_ = bits;
  MarkGeometryChanged();
}

void Collider2D::SetMask(std::uint16_t bits) {
  mask_ = bits;
  MarkGeometryChanged();
}

bool Collider2D::CanMeet(const Collider2D& other) const {
  // Category 1 with mask 2 meets category 2 with mask 1, but not category 2 with mask 4, since 1 &
  // 4 is 0.
  return (category_ & other.mask_) != 0 && (other.category_ & mask_) != 0;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The separate flag lets a null result be cached too, so a free collider does not repeat the
  // parent search.
  if (!bodyKnown_) {
    cachedBody_ = gameObject().GetComponentInParent<Rigidbody2D>();
    bodyKnown_ = true;
  }
  return cachedBody_;
}

bool Collider2D::IsLive() const { return live_ && !gameObject().IsDestroyed(); }

Vector2 Collider2D::WorldCentre() const { return transform().TransformPoint(Vector3(offset_)).XY(); }

void Collider2D::MarkGeometryChanged() {
  if (registered_) Physics2D::Instance().MarkFixturesDirty(this);
}

void Collider2D::Deserialize(const nlohmann::ordered_json& fields) {
  isTrigger_ = ReadBool(fields, "isTrigger", isTrigger_);
  tag_ = ReadString(fields, "tag", tag_);
  offset_ = ReadVector2(fields, "offset", offset_);
  category_ = ReadBits(fields, "category", category_);
  mask_ = ReadBits(fields, "mask", mask_);
}

void Collider2D::Awake() {
  if (registered_) return;
  registered_ = true;
  Physics2D::Instance().AddCollider(this);
}

void Collider2D::OnEnable() {
  live_ = true;
  // Cleared before the mark, which looks the body up and could otherwise flag the one cached
  // earlier.
  bodyKnown_ = false;
  MarkGeometryChanged();
}

void Collider2D::OnDisable() {
  live_ = false;
  MarkGeometryChanged();
}

void Collider2D::OnDestroy() {
  live_ = false;
  if (!registered_) return;
  // Cleared so that the destructor does not remove the collider a second time.
  registered_ = false;
  Physics2D::Instance().RemoveCollider(this);
}

}  // namespace Corvel::Platform
