// LoaderTestRig: a headless framework with the event, object-pool, entity and item components
// wired into GameEntry, and fake entity and item tables behind the extensions' lookups:
//   entity 100001: "Unit" group with pool parameters; 100002: "Bare" group without them;
//   100003: a template that does not exist; item 500001: "Fx" group; 500002: a missing template.
#pragma once
#include <optional>

#include "platform/framework/EntityComponent.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entities/ItemExtension.h"
#include "shell/entities/TableShowInfo.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Testing {

// These ids matter only as cases in the two lookups below. Any other id, such as 515151, gets
// std::nullopt and so stands for a missing table row.
inline constexpr int kUnitEntity = 100001;
inline constexpr int kBareGroupEntity = 100002;
inline constexpr int kMissingTemplateEntity = 100003;
inline constexpr int kFxItem = 500001;
inline constexpr int kMissingTemplateItem = 500002;
inline constexpr const char* kUnitAsset = "Assets/GameMain/Entities/Unit.json";
inline constexpr const char* kFxAsset = "Assets/GameMain/Items/Fx.json";

class LoaderTestRig {
 public:
  LoaderTestRig() {
    rig.Add<Platform::Framework::ObjectPoolComponent>();
    entities = rig.Add<Platform::Framework::EntityComponent>();
    items = rig.Add<Platform::Framework::ItemComponent>();
    rig.WriteAsset(kUnitAsset, R"({"name": "Unit"})");
    rig.WriteAsset(kFxAsset, R"({"name": "Fx"})");
    // The item rows below carry no pool parameters, so their group is created here. No entity
    // group is added: the "Unit" rows bring parameters for theirs, and the "Bare" row deliberately
    // has none.
    items->AddItemGroup("Fx", 60, 16, 60, 0);
    GameEntry::Event = rig.events;
    GameEntry::Entity = entities;
    GameEntry::Item = items;
    // The lookup is static state shared by the whole program, so it stays in force until the
    // destructor replaces it.
    EntityExtension::SetLookup([](int id) -> std::optional<TableShowInfo> {
      switch (id) {
        case kUnitEntity: return TableShowInfo{kUnitAsset, "Unit", TableShowInfo::PoolParams{30, 16, 45, 3}};
        case kBareGroupEntity: return TableShowInfo{kUnitAsset, "Bare", std::nullopt};
        // The row exists but its asset is never written by this rig, so the lookup succeeds and
        // the load fails. That is a different path from the default case, where no row is found.
        case kMissingTemplateEntity: return TableShowInfo{"Assets/GameMain/Entities/Missing.json", "Unit", TableShowInfo::PoolParams{30, 16, 45, 3}};
        default: return std::nullopt;
      }
    });
    ItemExtension::SetLookup([](int id) -> std::optional<TableShowInfo> {
      switch (id) {
        case kFxItem: return TableShowInfo{kFxAsset, "Fx", std::nullopt};
        case kMissingTemplateItem: return TableShowInfo{"Assets/GameMain/Items/Missing.json", "Fx", std::nullopt};
        default: return std::nullopt;
      }
    });
  }
  // The globals are cleared while rig and its components still exist, since members are destroyed
  // after this body. Only one LoaderTestRig may live at a time, because destroying one would also
  // unhook another.
  ~LoaderTestRig() {
    EntityExtension::SetLookup({});
    ItemExtension::SetLookup({});
    GameEntry::Event = nullptr;
    GameEntry::Entity = nullptr;
    GameEntry::Item = nullptr;
  }

  void RunFrames(int n = 1) { rig.RunFrames(n); }

  // Holds the components. The two pointers below come from its Add calls, are not deleted here and
  // must not be used after the rig is gone.
  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::Framework::EntityComponent* entities = nullptr;
  Platform::Framework::ItemComponent* items = nullptr;
};

}  // namespace Corvel::Testing
