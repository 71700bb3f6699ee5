// ItemExtension: shows an item by item-table id over the framework's item component (item
// groups are registered at preload, so there is no group check here) and draws item serial ids
// from the process-wide item counter, independent of the entity counter.
#pragma once
#include <functional>
#include <optional>
#include <type_traits>

#include "platform/core/UserData.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/LogicType.h"
#include "shell/entities/TableShowInfo.h"

namespace Corvel {

class ItemExtension {
 public:
  // Priority of every item show.
  static constexpr int kShowPriority = 70;

  // Last serial drawn; never reset, so the first item serial of the process is 1.
  static inline int s_SerialId = 0;

  static int GenerateSerialId(Platform::Framework::ItemComponent& itemComponent);

  // Shows row `itemId` under `serialId` with `logicType` (empty: no logic class, the template's
  // or the base one). An id with no row shows nothing (logged).
  static void ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, int itemId,
                       const Platform::Framework::LogicType& logicType, Platform::UserData userData = {});
  static void ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, int itemId,
                       Platform::UserData userData = {}) {
    ShowItem(itemComponent, serialId, itemId, Platform::Framework::LogicType{}, std::move(userData));
  }
  template <typename TEnum, std::enable_if_t<std::is_enum_v<TEnum>, int> = 0>
  static void ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, TEnum itemId,
                       const Platform::Framework::LogicType& logicType, Platform::UserData userData = {}) {
    ShowItem(itemComponent, serialId, static_cast<int>(itemId), logicType, std::move(userData));
  }
  template <typename TEnum, std::enable_if_t<std::is_enum_v<TEnum>, int> = 0>
  static void ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, TEnum itemId,
                       Platform::UserData userData = {}) {
    ShowItem(itemComponent, serialId, static_cast<int>(itemId), std::move(userData));
  }
  template <typename TLogic, TableRowId TId>
  static void ShowItem(Platform::Framework::ItemComponent& itemComponent, int serialId, TId itemId,
                       Platform::UserData userData = {}) {
    ShowItem(itemComponent, serialId, itemId, Platform::Framework::LogicType::Of<TLogic>(), std::move(userData));
  }

  // Where ShowItem reads the item table: by default DataItem through GameEntry::Data. Tests put
  // a fake in; an empty function restores the default.
  using Lookup = std::function<std::optional<TableShowInfo>(int itemId)>;
  static void SetLookup(Lookup lookup);

 private:
  static std::optional<TableShowInfo> LookupFromData(int itemId);
  static Lookup& CurrentLookup();
};

}  // namespace Corvel
