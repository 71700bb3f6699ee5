// EntityExtension: shows an entity by entity-table id over the framework's entity component,
// creating the entity's group (with its pool parameters) on the first show that needs it, and
// draws entity serial ids from the process-wide counter.
#pragma once
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/core/UserData.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/LogicType.h"
#include "shell/entities/TableShowInfo.h"

namespace Corvel {

class EntityExtension {
 public:
  // Priority of every entity show.
  static constexpr int kShowPriority = 60;

  // Last serial drawn; never reset, so the first serial of the process is 1.
  static inline int s_SerialId = 0;

  static int GenerateSerialId(Platform::Framework::EntityComponent& entityComponent);

  // Shows row `entityId` under `serialId`. An id with no row logs "Can not load entity id '{0}'
  // from data table." and shows nothing.
  static void ShowEntity(Platform::Framework::EntityComponent& entityComponent, int serialId, int entityId,
                         const Platform::Framework::LogicType& logicType, Platform::UserData userData = {});
  template <typename TEnum, std::enable_if_t<std::is_enum_v<TEnum>, int> = 0>
  static void ShowEntity(Platform::Framework::EntityComponent& entityComponent, int serialId, TEnum entityId,
                         const Platform::Framework::LogicType& logicType, Platform::UserData userData = {}) {
    ShowEntity(entityComponent, serialId, static_cast<int>(entityId), logicType, std::move(userData));
  }
  template <typename TLogic, TableRowId TId>
  static void ShowEntity(Platform::Framework::EntityComponent& entityComponent, int serialId, TId entityId,
                         Platform::UserData userData = {}) {
    ShowEntity(entityComponent, serialId, entityId, Platform::Framework::LogicType::Of<TLogic>(), std::move(userData));
  }

  // Where ShowEntity reads the entity table: by default DataEntity through GameEntry::Data.
  // Tests put a fake in; an empty function restores the default.
  using Lookup = std::function<std::optional<TableShowInfo>(int entityId)>;
  static void SetLookup(Lookup lookup);

 private:
  static std::optional<TableShowInfo> LookupFromData(int entityId);
  static Lookup& CurrentLookup();
};

}  // namespace Corvel
