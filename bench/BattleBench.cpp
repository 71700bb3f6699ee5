// Frame cost of a battle in the booted game, headless: the battle alone (the HUD closed and the
// main form switched off once the level is laid out; the controller keeps the main form's
// panels for its layout), and the battle with the main form and the battling HUD open, as a
// player sees it. One iteration is one engine frame; a battle that ends is started again
// outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/control/LevelControl.h"
#include "bench/BenchFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteResolver.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/MaterialLoadManage.h"
#include "shell/assets/PrefabLoadManage.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpineLoadManage.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/GameFrameworkSetup.h"
#include "shell/events/ChangeBattleStateEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/forms/UGuiForm.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIExtension.h"
#include "shell/procedures/ProcedureLevel.h"

namespace Corvel {
namespace {

// The game booted as the executable boots it, past the consent form into the level procedure.
class BenchGame {
 public:
  BenchGame() {
    SpriteLoadManage::Reset();
    MaterialLoadManage::Reset();
    PrefabLoadManage::Reset();
    SpineLoadManage::Reset();
    FontLoadManage::Reset();
    Platform::SpriteResolver::Reset();
    SoundExtension::s_MusicSerialId.reset();
    Platform::Physics2D::Instance().Reset();
    EntityExtension::s_SerialId = 0;
    Platform::Random::Instance().Seed(7);
    Platform::EngineOptions options;
    options.userDir = folder_.File("user");
    engine_ = std::make_unique<Platform::Engine>(options);
    engine_->AddSystem(&Platform::Framework::FrameworkHost::Instance());
    engine_->AddSystem(&eventSystem_);
    Platform::Tweens::Install(*engine_);
    GameFrameworkSetup::Build(engine_->world(), {});
    for (int i = 0; i < 800 && !Click("UIAgreementForm/popup_bg/Accept"); ++i) engine_->Tick();
    for (int i = 0; i < 800 && !Ready(); ++i) engine_->Tick();
  }
  ~BenchGame() {
    Platform::Framework::FrameworkHost::Instance().Shutdown();
    engine_->RemoveSystem(&eventSystem_);
    engine_->RemoveSystem(&Platform::Framework::FrameworkHost::Instance());
    engine_.reset();
    GameEntry::Clear();
    Platform::Physics2D::Instance().Reset();
  }

  bool Click(const char* path) {
    Platform::GameObject* object = engine_->world().Find(path);
    return object != nullptr && eventSystem_.ClickObject(*object);
  }
  bool Ready() const {
    if (GameEntry::Procedure == nullptr || GameEntry::Procedure->currentProcedureName() != "Corvel.ProcedureLevel")
      return false;
    LevelControl* control = Control();
    return control != nullptr && control->topInfo != nullptr;
  }
  static LevelControl* Control() {
    auto* level = GameEntry::Procedure->GetProcedure<ProcedureLevel>();
    return level ? level->levelControl : nullptr;
  }

  // What the battle page does: the level, the HUD and the first unit, and two more units.
  void StartBattle(bool keepForms) {
    if (LevelControl* control = Control(); control && control->battleState() != BattleState::Stop)
      control->ChangeBattleState(BattleState::Stop);
    for (EnumUIForm id : {EnumUIForm::UISettlementForm, EnumUIForm::UIBattlingForm})
      if (UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id)) form->Close(true);
    engine_->Tick();
    GameEntry::Event->Fire(this, LoadLevelEventArgs::Create(Data::LevelType::MainLine, 1, 1, 1));
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm,
                            UIBattlingParam::Create(false, Data::LevelType::MainLine, 1, 1, 1));
    for (int unit = 0; unit < 3; ++unit) GameEntry::Event->Fire(this, SendTroopEventArgs::Create(1, false));
    for (int i = 0; i < 10; ++i) engine_->Tick();
    if (UGuiForm* main = UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIMainForm))
      main->gameObject().SetActive(keepForms);
    if (keepForms) return;
    for (EnumUIForm id : {EnumUIForm::UIBattlingForm, EnumUIForm::UIBattlePrepareForm})
      if (UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id)) form->Close(true);
    engine_->Tick();
  }
  bool Battling() const {
    LevelControl* control = Control();
    return control != nullptr && control->battleState() == BattleState::Battling;
  }
  void Tick() { engine_->Tick(); }

 private:
  Bench::ScratchFolder folder_;
  Platform::LogCapture quiet_;
  std::unique_ptr<Platform::Engine> engine_;
  Platform::EventSystem eventSystem_;
};

void RunBattleFrames(benchmark::State& state, bool keepForms) {
  BenchGame game;
  if (!game.Ready()) {
    state.SkipWithError("the game did not reach the level procedure");
    return;
  }
  game.StartBattle(keepForms);
  for (auto _ : state) {
    if (!game.Battling()) {
      state.PauseTiming();
      game.StartBattle(keepForms);
      state.ResumeTiming();
    }
    game.Tick();
  }
}

void BM_BattleFrameAlone(benchmark::State& state) { RunBattleFrames(state, false); }
BENCHMARK(BM_BattleFrameAlone)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameWithMainFormAndHud(benchmark::State& state) { RunBattleFrames(state, true); }
BENCHMARK(BM_BattleFrameWithMainFormAndHud)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvel
