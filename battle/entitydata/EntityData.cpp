#include "battle/entitydata/EntityData.h"

#include <unordered_map>

namespace Corvel {
namespace {

// Pointer type held in a user data -> how to read it as an EntityData. Filled during static
// initialisation, read-only afterwards.
std::unordered_map<std::type_index, EntityData* (*)(const Platform::UserData&)>& Casters() {
  static std::unordered_map<std::type_index, EntityData* (*)(const Platform::UserData&)> casters;
  return casters;
}

}  // namespace

void EntityData::Clear() {
  m_Position = Platform::Vector3{};
  m_Rotation = Platform::Vector3{};
  m_Scale = Platform::Vector3{1, 1, 1};
  UserData.reset();
}

EntityData* EntityData::FromUserData(const Platform::UserData& userData) {
  if (!userData.has_value()) return nullptr;
  if (auto* base = std::any_cast<EntityData*>(&userData)) return *base;
  auto it = Casters().find(userData.type());
  return it == Casters().end() ? nullptr : it->second(userData);
}

void EntityData::AddCaster(std::type_index pointerType, Caster caster) { Casters()[pointerType] = caster; }

}  // namespace Corvel
