// BuiltinFormRig: a headless engine with pointer input (an event system), the setting and
// resource components wired into GameEntry over the shipped package, and the shipped built-in
// form templates, instantiated as the preload does (root objects outside the form framework).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/framework/SettingComponent.h"
#include "platform/ui/CanvasUtility.h"
#include "platform/ui/EventSystem.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/LocalizationText.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/shell/assets/ShippedPackage.h"

namespace Corvel::Testing {

class BuiltinFormRig {
 public:
  BuiltinFormRig() {
    setting = rig.Add<Platform::Framework::SettingComponent>();
    GameEntry::Setting = setting;
    GameEntry::Resource = rig.resource;
    rig.resource->SetPackageRoot(ShippedAssetsRoot().string());
    rig.engine().AddSystem(&eventSystem);
  }
  ~BuiltinFormRig() {
    rig.engine().RemoveSystem(&eventSystem);
    FontLoadManage::Reset();
    GameEntry::Setting = nullptr;
    GameEntry::Resource = nullptr;
  }

  // The shipped fonts into the font cache, as the preload has them before the consent form.
  void LoadFonts() {
    FontLoadManage::LoadDefaultFontAndMaterial();
    for (int frame = 0; frame < 10 && !FontLoadManage::IsPreloadReady(); ++frame) rig.RunFrames(1);
    ASSERT_TRUE(FontLoadManage::IsPreloadReady());
    LocalizationText::SetLocalFontMap();
  }

  // Builds BuiltinData/<name>.template from the source package; null (and a test failure)
  // when it does not parse.
  Platform::GameObject* Instantiate(const std::string& name) {
    const std::string text = ReadFile(ShippedGameMain() / "BuiltinData" / (name + ".template"));
    auto parsed = Platform::ObjectTemplate::Parse(name, text);
    EXPECT_NE(parsed, nullptr) << name << " does not parse";
    return parsed ? parsed->Instantiate(rig.engine().world()) : nullptr;
  }
  Platform::GameObject* Find(const std::string& path) { return rig.engine().world().Find(path); }

  // A tap at the centre of the object's rect, as a player would make it.
  void TapOn(const std::string& path) {
    Platform::GameObject* object = Find(path);
    ASSERT_NE(object, nullptr) << path;
    const Platform::Vector2 centre = Platform::CanvasUtility::ScreenRect(*object->rectTransform()).center();
    TapAt(centre);
  }
  void TapAt(Platform::Vector2 screenPoint) {
    rig.engine().input().Tap(screenPoint.x, screenPoint.y);
    rig.RunFrames(1);
  }

  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::Framework::SettingComponent* setting = nullptr;
  Platform::EventSystem eventSystem;
};

}  // namespace Corvel::Testing
