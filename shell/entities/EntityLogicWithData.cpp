/*
 * Ties the framework's entity callbacks to a data record. OnShow takes the record from the user
 * data, names the object and places it; OnHide gives the record back, so m_EntityData is meant for
 * use only between the two. The attach, detach, recycle and update overrides just forward to the
 * base class.
 */
#include "shell/entities/EntityLogicWithData.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel {

using Platform::Log;
using Platform::UserData;
using Platform::Framework::EntityLogic;

namespace {
constexpr const char* kAnimationTypeName = "Animation";
}

void EntityLogicWithData::OnInit(const UserData& userData) {
  EntityLogic::OnInit(userData);
  CachedAnimation = nullptr;
  // The first component whose type name matches exactly wins, and the pointer does not own it. The
  // reset above leaves null when none matches.
  for (const auto& component : gameObject().components()) {
    if (component->TypeName() == kAnimationTypeName) {
      CachedAnimation = component.get();
      break;
    }
  }
}

void EntityLogicWithData::OnRecycle() { EntityLogic::OnRecycle(); }

void EntityLogicWithData::OnShow(const UserData& userData) {
  EntityLogic::OnShow(userData);
  m_EntityData = EntityData::FromUserData(userData);
  // Without a record this method leaves the name and transform alone.
  if (m_EntityData == nullptr) {
    Log::Error("Entity data is invalid.");
    return;
  }
  SetName(fmt::format("[Entity {0}]", Id()));
  Platform::Transform& placed = CachedTransform();
  // Placement is local, so under a parent the record's values are relative to that parent.
  placed.SetLocalPosition(m_EntityData->Position());
  placed.SetLocalEulerAngles(m_EntityData->Rotation());
  placed.SetLocalScale(m_EntityData->Scale());
}

void EntityLogicWithData::OnHide(bool isShutdown, const UserData& userData) {
  EntityLogic::OnHide(isShutdown, userData);
  // The exchange nulls the field before the release, so it never points at a record already back
  // in the pool.
  Platform::Framework::ReferencePool::Release(std::exchange(m_EntityData, nullptr));
}

void EntityLogicWithData::OnAttached(EntityLogic* childEntity, Platform::Transform* parentTransform,
                                     const UserData& userData) {
  EntityLogic::OnAttached(childEntity, parentTransform, userData);
}

void EntityLogicWithData::OnDetached(EntityLogic* childEntity, const UserData& userData) {
  EntityLogic::OnDetached(childEntity, userData);
}

void EntityLogicWithData::OnAttachTo(EntityLogic* parentEntity, Platform::Transform* parentTransform,
                                     const UserData& userData) {
  EntityLogic::OnAttachTo(parentEntity, parentTransform, userData);
}

void EntityLogicWithData::OnDetachFrom(EntityLogic* parentEntity, const UserData& userData) {
  EntityLogic::OnDetachFrom(parentEntity, userData);
}

void EntityLogicWithData::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace Corvel
