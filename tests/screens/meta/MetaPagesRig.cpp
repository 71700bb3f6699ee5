/*
 * Takes the game through its consent form to the main scene, then lets page tests find, read and
 * tap widgets by path, with a missing widget giving a plain result instead of a crash. SetUp
 * clears the log last, so Errors leaves out what the boot logged. Handlers subscribed through
 * Watch collect in watched_ until TearDown removes them.
 */
#include "tests/screens/meta/MetaPagesRig.h"

#include "platform/engine/World.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/ui/Slider.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedurePreload.h"

namespace Corvel::Testing {

void MetaPagesRig::SetUp() {
  auto preload = [] { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); };
  // The procedure and its form may not exist yet in the first frames, so both are checked. A
  // failed ASSERT here makes gtest skip the test body but still run TearDown.
  ASSERT_TRUE(game.RunUntil([&] { return preload() && preload()->m_UIAgreementForm != nullptr; }, 600));
  auto* accept = preload()->m_UIAgreementForm->transform().Find("popup_bg/Accept");
  ASSERT_NE(accept, nullptr);
  ASSERT_TRUE(game.Click(accept->gameObject()));
  ASSERT_TRUE(
      game.RunUntil([] { return GameEntry::Scene->SceneIsLoaded("Assets/GameMain/Scenes/Main/Main.scene"); }, 400));
  game.RunFrames(3);
  // The start-up progress bar stays until the real main form says it has opened; it would
  // cover every page.
  if (auto* bar = game.engine().world().FindObjectOfType<UIUpdateResourceForm>(true)) bar->gameObject().SetActive(false);
  game.log().ClearLines();
}

void MetaPagesRig::TearDown() {
  // The handlers point into keys_ and counters_, which die with the rig, so they must be
  // unsubscribed first.
  if (GameEntry::Event != nullptr)
    for (const auto& [id, handler] : watched_) GameEntry::Event->Unsubscribe(id, handler);
  watched_.clear();
}

void MetaPagesRig::Close(EnumUIForm id) {
  // A form that is not open is skipped, but the frame still runs.
  if (UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id)) UIExtension::CloseUIForm(*GameEntry::UI, form);
  game.RunFrames(1);
}

std::string MetaPagesRig::Errors() {
  std::string errors;
  for (const auto& line : game.log().Lines())
    if (line.level == Platform::LogLevel::Error) errors += line.message + "\n";
  return errors;
}

std::string MetaPagesRig::TextAt(Platform::Component& root, const std::string& path) {
  auto* text = At<Platform::Text>(root, path);
  return text != nullptr ? text->text() : "<no text at " + path + ">";
}

bool MetaPagesRig::Shown(Platform::Component& root, const std::string& path) {
  Platform::Transform* found = At(root, path);
  return found != nullptr && found->gameObject().activeInHierarchy();
}

bool MetaPagesRig::Tap(Platform::GameObject* object) {
  // The path overload passes null for a missing widget and so ends here, with no frame run.
  if (object == nullptr) return false;
  const bool clicked = game.Click(*object);
  game.RunFrames(1);
  return clicked;
}

bool MetaPagesRig::Tap(Platform::Component& root, const std::string& path) {
  Platform::Transform* found = At(root, path);
  return Tap(found != nullptr ? &found->gameObject() : nullptr);
}

}  // namespace Corvel::Testing
