/*
 * Ties skeleton data, an animation state and a skin choice to a component that SkeletonSystem
 * drives. Deserialize() loads the data and stores the start settings, Awake() registers the
 * component and starts the animation, and Advance() then moves the state on. CurrentPose() and
 * skin() work out their answers from the current state on each call, with fallbacks when a track,
 * frame or skin is not set.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/SkeletonSystem.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(SkeletonAnimation)

namespace {
// Numbers rise in order of construction, starting at 1.
long long NextSkeletonSerial() {
  static long long next = 0;
  return ++next;
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() : serial_(NextSkeletonSerial()) {}

// Repeats the removal in OnDestroy(), so the pointer handed over in Awake() is withdrawn even if
// OnDestroy() was not called.
SkeletonAnimation::~SkeletonAnimation() { SkeletonSystem::Instance().Remove(this); }

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Ends whatever was playing; the start animation is not played again for the new data. End
  // handlers called from here already see the new skeletonData().
  state_.SetData(data_);
  // A chosen skin survives a change of data only if the new data has it. With null data the name
  // is kept and checked against the next data.
  if (data_ && !skinName_.empty() && !data_->FindSkin(skinName_)) skinName_.clear();
}

void SkeletonAnimation::SetSkeletonDataName(const std::string& name) { SetSkeletonData(SkeletonDataCache::Get(name)); }

void SkeletonAnimation::SetSkin(const std::string& skinName) {
  // Without data the name is stored unchecked; skin() falls back to the default skin if it proves
  // unknown.
  if (data_ && !data_->FindSkin(skinName)) {
    Log::Warning("Skeleton '{0}' has no skin '{1}'; the skin is unchanged.", data_->name(), skinName);
    return;
  }
  skinName_ = skinName;
}

const SkeletonSkin* SkeletonAnimation::skin() const {
  if (!data_) return nullptr;
  if (const SkeletonSkin* chosen = skinName_.empty() ? nullptr : data_->FindSkin(skinName_)) return chosen;
  return &data_->defaultSkin();
}

std::optional<Vector3> SkeletonAnimation::FindPointWorldPosition(const std::string& pointName) const {
  const Vector2* point = data_ ? data_->FindPoint(pointName) : nullptr;
  if (!point) return std::nullopt;
  // Uses the point as stored in the data, so the offset, scale and rotation of the current pose do
  // not move it.
  return transform().TransformPoint(Vector3(*point));
}

bool SkeletonAnimation::HasPoint(const std::string& pointName) const { return data_ && data_->FindPoint(pointName); }

float SkeletonAnimation::AnimationDuration(const std::string& animationName) const {
  const SkeletonClip* clip = data_ ? data_->FindAnimation(animationName) : nullptr;
  return clip ? clip->duration : 0;
}

SkeletonPose SkeletonAnimation::CurrentPose() const {
  SkeletonPose pose;
  if (!data_) return pose;
  // Tracks are not blended: with entries on 0 and 2, track 2 alone gives the pose. Slots of
  // cleared tracks are null and are passed over.
  for (int track = state_.trackCount() - 1; track >= 0; --track) {
    if (TrackEntryPtr entry = state_.GetCurrent(track)) {
      pose = SkeletonPose::Sample(entry->animation(), entry->animationTime());
      break;
    }
  }
  // A sampled pose may name no frame; it then takes the setup frame and keeps its other channels.
  if (pose.frame.empty()) pose.frame = data_->setupFrame();
  return pose;
}

void SkeletonAnimation::Advance(float delta) { state_.Update(delta); }

void SkeletonAnimation::Deserialize(const nlohmann::ordered_json& fields) {
  if (auto name = fields.find("skeleton"); name != fields.end()) {
    if (name->is_string())
      SetSkeletonDataName(name->get<std::string>());
    else
      Log::Error("SkeletonAnimation '{0}': \"skeleton\" must be a data name, got {1}.", this->name(), name->dump());
  }
  // Must follow "skeleton": SetSkin() checks the name against the loaded data.
  if (auto skinName = ReadString(fields, "skin", ""); !skinName.empty()) SetSkin(skinName);
  startAnimation_ = ReadString(fields, "animation", startAnimation_);
  // Left unset when absent, so that Awake() can tell "false" from "use the clip's own setting".
  if (fields.contains("loop")) startLoop_ = ReadBool(fields, "loop", false);
  state_.SetTimeScale(ReadFloat(fields, "timeScale", state_.timeScale()));
  unscaledTime_ = ReadBool(fields, "unscaledTime", unscaledTime_);
  color_ = ReadColor(fields, "color", color_);
}

void SkeletonAnimation::Awake() {
  // Registered before the early return, so a skeleton without a start animation is still advanced
  // when one is set later.
  SkeletonSystem::Instance().Add(this);
  if (startAnimation_.empty() || !data_) return;
  if (startLoop_)
    state_.SetAnimation(0, startAnimation_, *startLoop_);
  else
    state_.SetAnimation(0, startAnimation_);
}

void SkeletonAnimation::OnDestroy() { SkeletonSystem::Instance().Remove(this); }

}  // namespace Corvel::Platform
