// EntityData: the battle-side record handed to a shown entity as its show user data: where the
// entity is placed (position, rotation, scale) plus an opaque user value. Pooled: it is taken
// from the ReferencePool by a subclass's Create and released by the entity logic on hide.
// Subclasses add what their logic needs and register with CORVEL_REGISTER_ENTITY_DATA so that a
// show user data holding a pointer to them is recognised as an EntityData.
#pragma once
#include <functional>
#include <type_traits>
#include <typeindex>

#include "platform/core/UserData.h"
#include "platform/engine/Math.h"
#include "platform/framework/IReference.h"

namespace Corvel {

class EntityData : public Platform::Framework::IReference {
 public:
  // Rotation is kept as Euler angles in degrees, as the engine's transforms hold it; zero is the
  // identity rotation.
  Platform::Vector3 m_Position{};
  Platform::Vector3 m_Rotation{};
  Platform::Vector3 m_Scale{1, 1, 1};
  Platform::UserData UserData;

  const Platform::Vector3& Position() const { return m_Position; }
  void SetPosition(const Platform::Vector3& position) { m_Position = position; }
  const Platform::Vector3& Rotation() const { return m_Rotation; }
  void SetRotation(const Platform::Vector3& rotation) { m_Rotation = rotation; }
  const Platform::Vector3& Scale() const { return m_Scale; }
  void SetScale(const Platform::Vector3& scale) { m_Scale = scale; }

  // Back to the base defaults: position zero, identity rotation, scale one, no user value.
  // Subclasses that override it call this first.
  void Clear() override;

  // The record a show user data points at: an EntityData* or a pointer to a registered
  // subclass; null for anything else.
  static EntityData* FromUserData(const Platform::UserData& userData);

  template <typename T>
  static bool RegisterSubclass() {
    static_assert(std::is_base_of_v<EntityData, T>);
    AddCaster(typeid(T*), [](const Platform::UserData& u) -> EntityData* { return *std::any_cast<T*>(&u); });
    return true;
  }

 private:
  using Caster = EntityData* (*)(const Platform::UserData&);
  static void AddCaster(std::type_index pointerType, Caster caster);
};

}  // namespace Corvel

#define CORVEL_ENTITY_DATA_CONCAT_INNER(a, b) a##b
#define CORVEL_ENTITY_DATA_CONCAT(a, b) CORVEL_ENTITY_DATA_CONCAT_INNER(a, b)
// In the subclass's .cpp:  CORVEL_REGISTER_ENTITY_DATA(EntityDataUnit)
#define CORVEL_REGISTER_ENTITY_DATA(Type)                                                  \
  namespace {                                                                              \
  const bool CORVEL_ENTITY_DATA_CONCAT(corvelEntityDataRegistered_, Type) =                \
      ::Corvel::EntityData::RegisterSubclass<Type>();                                      \
  }
