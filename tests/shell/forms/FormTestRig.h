// FormTestRig: a headless framework with the UI component (game group helper installed), the
// item and entity components and the real form data (DataAssetsPath, DataUI) loaded from a
// small fixture table, wired into GameEntry. Every form asset is the same probe template: a
// root canvas authored at sorting order 5 with a nested canvas at 7, driven by FormProbe.
//   groups: "Default" depth 1, "Popup" depth 2
//   102 UIMainForm      Default  single
//   106 UISettingForm   Popup    single
//   107 UIBattlePauseForm Popup  single, pauses the forms below it
//   135 UITipsForm      Popup    multi-instance
// Items: 500001 in group "Fx". Entities: 100001 in group "Unit".
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/modules/DataUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entities/ItemExtension.h"
#include "shell/entities/TableShowInfo.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UGuiFormEx.h"
#include "shell/forms/UGuiGroupHelper.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel::Testing {

// The form logic of every fixture form: notes what it opened with and how it closed.
class FormProbe : public UGuiFormEx {
 public:
  void OnOpen(const Platform::UserData& userData) override {
    UGuiFormEx::OnOpen(userData);
    openedWith = userData;
  }
  void OnClose(bool isShutdown, const Platform::UserData& userData) override {
    alphaAtClose = m_CanvasGroup->alpha();
    UGuiFormEx::OnClose(isShutdown, userData);
    ++closeCount;
  }
  float Alpha() const { return m_CanvasGroup->alpha(); }
  Platform::Canvas* FormCanvas() const { return m_CachedCanvas; }

  Platform::UserData openedWith;
  float alphaAtClose = -1;
  int closeCount = 0;
};

class FormProbeEntityLogic : public Platform::Framework::EntityLogic {};

inline constexpr int kFxItem = 500001;
inline constexpr int kUnitEntity = 100001;
inline constexpr const char* kFxItemAsset = "Assets/GameMain/Items/FormsFx.template";
inline constexpr const char* kUnitEntityAsset = "Assets/GameMain/Entities/FormsUnit.template";

class FormTestRig {
 public:
  FormTestRig() {
    static const bool registered = [] {
      Platform::ComponentRegistry::Instance().Register<FormProbe>("FormsTestFormProbe");
      return true;
    }();
    (void)registered;
    auto& rig = data.rig;
    rig.Add<Platform::Framework::ObjectPoolComponent>();
    items = rig.Add<Platform::Framework::ItemComponent>();
    entities = rig.Add<Platform::Framework::EntityComponent>();
    ui = rig.Add<Platform::Framework::UIComponent>();
    ui->SetUIGroupHelperFactory(&UGuiGroupHelper::Create);
    GameEntry::UI = ui;
    GameEntry::Item = items;
    GameEntry::Entity = entities;

    data.WriteTable("AssetsPath",
                    "\t20\t\tAssets/GameMain/UI/UIForms/Main.template\t0\n"
                    "\t21\t\tAssets/GameMain/UI/UIForms/Setting.template\t0\n"
                    "\t22\t\tAssets/GameMain/UI/UIForms/Pause.template\t0\n"
                    "\t23\t\tAssets/GameMain/UI/UIForms/Tips.template\t0\n");
    data.WriteTable("UIGroup",
                    "\t1\t\tDefault\t1\n"
                    "\t2\t\tPopup\t2\n");
    data.WriteTable("UIForm",
                    "\t102\t\tUIMainForm\t1\t20\tFalse\tFalse\n"
                    "\t106\t\tUISettingForm\t2\t21\tFalse\tFalse\n"
                    "\t107\t\tUIBattlePauseForm\t2\t22\tFalse\tTrue\n"
                    "\t135\t\tUITipsForm\t2\t23\tTrue\tFalse\n");
    for (const char* asset : {"Main", "Setting", "Pause", "Tips"})
      rig.WriteAsset(std::string("Assets/GameMain/UI/UIForms/") + asset + ".template", kProbeTemplate);
    rig.WriteAsset(kFxItemAsset, R"({"name": "FormsFx"})");
    rig.WriteAsset(kUnitEntityAsset, R"({"name": "FormsUnit"})");

    data.UseData({"Corvel.Data.DataAssetsPath", "Corvel.Data.DataUI"});
    data.PreloadAndLoad();
    for (const Data::UIGroupData* group : data.data->GetData<Data::DataUI>()->GetAllUIGroupData())
      ui->AddUIGroup(std::string(group->Name()), group->Depth());

    items->AddItemGroup("Fx", 60, 16, 60, 0);
    ItemExtension::SetLookup([](int id) -> std::optional<TableShowInfo> {
      if (id == kFxItem) return TableShowInfo{kFxItemAsset, "Fx", std::nullopt};
      return std::nullopt;
    });
    EntityExtension::SetLookup([](int id) -> std::optional<TableShowInfo> {
      if (id == kUnitEntity) return TableShowInfo{kUnitEntityAsset, "Unit", TableShowInfo::PoolParams{30, 16, 45, 3}};
      return std::nullopt;
    });
  }
  ~FormTestRig() {
    ItemExtension::SetLookup({});
    EntityExtension::SetLookup({});
  }

  void RunFrames(int n = 1) { data.rig.RunFrames(n); }
  // The probe of an open form; null when the serial is not open.
  FormProbe* Probe(std::optional<int> serialId) const {
    if (!serialId) return nullptr;
    Platform::Framework::UIForm* form = ui->GetUIForm(*serialId);
    return form ? dynamic_cast<FormProbe*>(form->Logic()) : nullptr;
  }

  static constexpr const char* kProbeTemplate = R"({
    "name": "ProbeForm", "rect": {},
    "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "FormsTestFormProbe"}],
    "children": [{"name": "Nested", "rect": {}, "active": false,
                  "components": [{"type": "Canvas", "sortingOrder": 7, "overrideSorting": true}]}]
  })";

  Data::Testing::DataModuleTestRig data;
  Platform::Framework::UIComponent* ui = nullptr;
  Platform::Framework::ItemComponent* items = nullptr;
  Platform::Framework::EntityComponent* entities = nullptr;
};

}  // namespace Corvel::Testing
