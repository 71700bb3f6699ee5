// LevelControl: life cycle, the frame step, pause, resume and speed-up, the battle state and
// autosave. The frame order this step sits in is documented in ProcedureLevel.h.
#include "battle/control/LevelControl.h"

#include "battle/control/LevelManager.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "battle/units/IPause.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataLevel.h"
#include "data/modules/DataMission.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/DataUnit.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/Entity.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entities/EntityLoader.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFormBlankPositionEventArgs.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/RefreshSpeedUpButtonState.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/EnumUIForm.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIMainParam.h"
#include "shell/util/RandomUtility.h"
#include "shell/util/TimeUtility.h"
#include "platform/tween/Tweens.h"

namespace Corvel {

using namespace Platform;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::ReferencePool;

LevelControl::LevelControl() { battleState_ = BattleState::Stop; }

// The object comes from the pool and may still hold values of an earlier run, so OnEnter has to
// follow before the first Update. It sets up the loader, the data modules and the battle state,
// none of which are touched here.
LevelControl* LevelControl::Create(LevelManager* levelPathManager, CameraControl* cameraControl) {
  auto* levelControl = ReferencePool::Acquire<LevelControl>();
  levelControl->levelManager = levelPathManager;
  levelControl->cameraControl = cameraControl;
  return levelControl;
}

void LevelControl::OnEnter() {
  entityLoader = EntityLoader::Create(this);
  if (GameEntry::Data) {
    dataLevel = GameEntry::Data->GetData<Data::DataLevel>();
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataUnit = GameEntry::Data->GetData<Data::DataUnit>();
    dataCard = GameEntry::Data->GetData<Data::DataCard>();
    dataMission = GameEntry::Data->GetData<Data::DataMission>();
    dataOnlineReward = GameEntry::Data->GetData<Data::DataOnlineReward>();
  }
  if (dataOnlineReward) onlineRewardInfo = dataOnlineReward->GetOnlineRewardTime();
  startGameTime = TimeUtility::GetCurrentTimeStamp();
  passExpDic.clear();

  if (dataOnlineReward) dataOnlineReward->InitOnlineRewardInfo();
  CheckAndFireDayChangeEvent();
  // The day check comes first so a new day's reset of the online time is seen here.
  userOnlineTime = dataPlayer ? dataPlayer->userData.onlineTime : 0.0f;
  CheckAndFireMinuteChangeEvent();
  InitUserExpDic();
  InitPassMission();

  // The battle's own art is not among the atlases the start-up preloads.
  for (const char* atlas : {"BattleUnits", "BattleEnemies", "BattleBosses", "BattleEffects"})
    if (!SpriteLoadManage::Atlas(atlas)) SpriteLoadManage::LoadAtlas(atlas);

  if (GameEntry::UI) {
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIScreenAdaptMaskForm);
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIMaskForm);
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIMainForm, UIMainParam::Create(this));
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIGuideForm);
    UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UITipsForm);
  }
  SubscribeEvents(true);

  currentLevelInitData = CurrentLevelInitData{};
  // The triggers have to stand before any cooldown is built, because AddCardCooldown looks each
  // card up in them and refuses a card it can't find.
  InitCardTriggers();

  // A pooled controller keeps its old values: start every run stopped, unpaused and empty.
  battleState_ = BattleState::Stop;
  pause_ = false;
  pendingSettlement_.reset();
  levelBattlingData = LevelBattlingData{};
  liveUnits_.clear();
  InvalidateUnitIndex();
  // A new generation tells code that kept the number of an earlier level that its level is gone,
  // even though the controller is the same object.
  ++levelGeneration_;

  isSetLevelData = false;
  bossIdList = GetBossIdList();

  float intervalMs = GameEntry::Config ? GameEntry::Config->GetFloat("dungeon_respawn_interval") : 0.0f;
  if (intervalMs <= 0)
    Log::Warning("Config 'dungeon_respawn_interval' is {0}: dungeon levels will spawn no enemy.", intervalMs);
  // The config holds milliseconds while the frame step counts seconds: 1500 becomes 1.5. An
  // interval of 0 leaves the timer at 0, and Update only counts a timer above 0 down, hence the
  // warning above.
  dungeonRespawnInterval = intervalMs / 1000.0f;
  dungeonRespawnTimer = dungeonRespawnInterval;

  Log::Debug("Enter startTime : {0}", startGameTime);
}

// Two clocks run here. Battle time dt is the scaled frame time multiplied by the speed factors,
// while autosave and the one-second checks take real time. In a main-line level a frame of 0.02 s
// gives 0.03 with the speed-up and 0.09 when the triple bonus runs as well.
void LevelControl::Update(float elapseSeconds, float realElapseSeconds) {
  // A settlement decided last step opens now, whether or not the battle is paused.
  RunPendingSettlement();
  if (pause_) return;
  LevelBattlingData& battle = levelBattlingData;
  const float rate = battle.inSpeedUp ? 1.5f : 1.0f;
  float dt = elapseSeconds * rate;
  if (levelInitData.currentLevelType == Data::LevelType::MainLine) {
    if (battle.gameSpeedBonusNum > 0) {
      dt *= 3.0f;
    } else if (battle.isInAcceleratorSpeedUp) {
      // The triple bonus has run out, so the entities go back to the plain rate. Clearing the flag
      // makes this happen once and not on each later frame.
      Resume(rate);
      battle.isInAcceleratorSpeedUp = false;
    }
  }

  AutoSaveData(realElapseSeconds);
  UpdateSecond(realElapseSeconds);
  // The clocks above also run between battles; the speed-up time, card cooldowns and dungeon
  // spawns below count only while fighting.
  if (battleState_ != BattleState::Battling) return;

  HandleSpeedUpLogic(dt);

  // The two lists run in parallel: entry i of timeExecutor holds the seconds left and the action,
  // entry i of timeCDSpecialEffect the range for the next draw. With 0.05 s left and a dt of 0.09
  // the action runs and a whole number of seconds is drawn; the 0.04 s of overshoot is dropped.
  for (std::size_t i = 0; i < battle.timeExecutor.size() && i < battle.timeCDSpecialEffect.size(); ++i) {
    float left = std::get<0>(battle.timeExecutor[i]) - dt;
    if (left <= 0) {
      // A copy: the action may change the lists it sits in.
      std::function<void()> action = std::get<1>(battle.timeExecutor[i]);
      if (action) action();
      // The action can end the battle and empty both lists, so the index is tested again before
      // the range is read and the new time is written.
      if (i >= battle.timeExecutor.size() || i >= battle.timeCDSpecialEffect.size()) break;
      const auto& range = battle.timeCDSpecialEffect[i];
      left = static_cast<float>(RandomUtility::RandomInt(std::get<0>(range), std::get<1>(range)));
    }
    std::get<0>(battle.timeExecutor[i]) = left;
  }

  // One enemy comes per interval until the spawned count reaches the level's total. The count goes
  // up and the timer restarts before the spawn call, so code reached from the spawn already sees
  // the new values.
  if (isBeginDungeonLevel && battle.dungeonLevelSpawnedEnemyNum < battle.allDungeonLevelEnemyNum &&
      levelInitData.currentLevelType == Data::LevelType::Dungeon && dungeonRespawnTimer > 0) {
    dungeonRespawnTimer -= dt;
    if (dungeonRespawnTimer <= 0) {
      ++battle.dungeonLevelSpawnedEnemyNum;
      dungeonRespawnTimer = dungeonRespawnInterval;
      SpawnDungeonEnemy(battle.enemySpawnPosList);
    }
  }
}

// The countdown uses real seconds, so the speed factors don't make saves more frequent. The online
// time is raised before SaveData, so the save that follows can include it.
void LevelControl::AutoSaveData(float realElapseSeconds) {
  if (dataPlayer == nullptr) return;
  dataPlayer->saveDownTime -= realElapseSeconds;
  if (dataPlayer->saveDownTime <= 0) {
    dataPlayer->userData.onlineTime += 10;
    // SaveData restarts the countdown; keep it running even when the write fails.
    if (!dataPlayer->SaveData()) dataPlayer->saveDownTime = Data::DataPlayer::SaveInterval;
  }
}

void LevelControl::UpdateSecond(float realElapseSeconds) {
  secondLock += realElapseSeconds;
  if (secondLock >= 1) {
    // Taking 1 off instead of setting 0 keeps the fraction: 0.98 plus a frame of 0.05 leaves 0.03,
    // so the clock doesn't drift. At most one check runs per frame, and the rest of a long frame
    // is worked off in the following ones.
    secondLock -= 1;
    CheckAndFireDayChangeEvent();
    CheckAndFireMinuteChangeEvent();
  }
}

// Despite its name, lastSpeedUpTime is the time still left. It shrinks by battle time, so a 0.02 s
// frame at 1.5 costs 0.03.
void LevelControl::HandleSpeedUpLogic(float dt) {
  if (dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  // The remaining time stands still while the triple bonus lasts. The test above 0 also makes the
  // expiry below run once, since the time is at or under 0 afterwards.
  if (!(user.lastSpeedUpTime > 0 && levelBattlingData.gameSpeedBonusNum <= 0)) return;
  user.lastSpeedUpTime -= dt;
  if (user.lastSpeedUpTime <= 0) {
    Fire(RefreshSpeedUpButtonState::Create());
    // An owner of the permanent speed-up keeps 1.5: entities must not fall back to 1 while the
    // controller runs on at 1.5.
    const bool forever = user.hasBuyedSpeedUpForever;
    Resume(forever ? 1.5f : 1.0f);
    levelBattlingData.inSpeedUp = forever;
  }
}

// The result is 1, 1.5, 3 or 4.5, as the two factors multiply.
float LevelControl::CurrentUnitRate() const {
  return (levelBattlingData.inSpeedUp ? 1.5f : 1.0f) * (levelBattlingData.gameSpeedBonusNum > 0 ? 3.0f : 1.0f);
}

namespace {

// Each serial is looked up again just before the call, so an entity that went away during the loop
// is skipped. Entities whose logic doesn't implement IPause are passed over.
template <typename Call>
void ForEachPausable(EntityLoader* loader, Call call) {
  if (loader == nullptr) return;
  // A snapshot: a resumed entity may hide itself or others.
  std::vector<int> serials;
  serials.reserve(loader->GetAllEntities().size());
  for (const auto& [serial, entity] : loader->GetAllEntities()) serials.push_back(serial);
  for (int serial : serials) {
    Framework::Entity* entity = loader->GetEntity(serial);
    if (entity == nullptr) continue;
    if (auto* pausable = dynamic_cast<IPause*>(entity->Logic())) call(*pausable);
  }
}

}  // namespace

// The flag stops the frame step and the calls stop the entities, which run on their own; both are
// needed. A pending settlement still opens while paused.
void LevelControl::Pause() {
  pause_ = true;
  ForEachPausable(entityLoader, [](IPause& entity) { entity.Pause(); });
}

// This also serves to change the rate of running entities, as Update and HandleSpeedUpLogic do. It
// lifts a pause in any case, so use SpeedUp where the pause must stay.
void LevelControl::Resume(float speedUpRate) {
  pause_ = false;
  ForEachPausable(entityLoader, [speedUpRate](IPause& entity) { entity.Resume(speedUpRate); });
}

// Unlike Resume, this leaves pause_ as it is.
void LevelControl::SpeedUp(float speed) {
  ForEachPausable(entityLoader, [speed](IPause& entity) { entity.SpeedUp(speed); });
}

void LevelControl::ChangeBattleState(BattleState targetState) {
  BattleState old = battleState_;
  // The new state is stored before the event goes out, so a listener that asks battleState()
  // doesn't get the old one. Setting the same state again isn't filtered: the event fires and the
  // case below runs once more.
  battleState_ = targetState;
  Fire(BattleStateChangedEventArgs::Create(old, targetState));
  switch (targetState) {
    case BattleState::Battling:
      // The speed-up is worked out anew at each battle start from the time left or the permanent
      // purchase.
      if (dataPlayer)
        levelBattlingData.inSpeedUp =
            dataPlayer->userData.lastSpeedUpTime > 0 || dataPlayer->userData.hasBuyedSpeedUpForever;
      break;
    case BattleState::Stop:
      if (GameEntry::Sound) SoundExtension::StopMusic(*GameEntry::Sound);
      ResetLevel();
      break;
    case BattleState::Settlement:
      break;
  }
}

void LevelControl::ResetLevel() {
  // The entities have to be resumed before they are hidden, while the loader still lists them. The
  // generation also rises first, so that area effects can tell their level has ended.
  Resume(1);
  ++levelGeneration_;
  if (entityLoader) entityLoader->HideAllEntity();
}

// Call this before Clear, which gives up the entity loader; after that there would be nothing left
// to hide the entities with.
void LevelControl::Quick() {
  // The tweens are keyed by this object's address. A pooled controller is used again at the same
  // address, so a tween left running would reach into the next run.
  Tweens::Kill(TweenKey(static_cast<const void*>(this)));
  if (pause_) {
    Resume(1);
    pause_ = false;
  }
  ++levelGeneration_;
  if (entityLoader) entityLoader->HideAllEntity();
  SubscribeEvents(false);
}

void LevelControl::Clear() {
  levelManager = nullptr;
  cameraControl = nullptr;
  ReferencePool::Release(entityLoader);
  entityLoader = nullptr;
  dataPlayer = nullptr;
  levelEndListener = nullptr;
  damageListener = nullptr;
  pendingSettlement_.reset();
  battleState_ = BattleState::Stop;
  pause_ = false;
  liveUnits_.clear();
  // The next controller reads its day from the player preferences again.
  currentDay = DateTime::MinValue();
}

// The subscribed_ flag turns a repeated call into a no-op, so no event is delivered twice after a
// second subscribe. The handlers are built afresh on each call, so unsubscribing depends on
// EventHandler comparing equal by object and method.
void LevelControl::SubscribeEvents(bool subscribe) {
  if (GameEntry::Event == nullptr || subscribe == subscribed_) return;
  subscribed_ = subscribe;
  const std::pair<int, EventHandler> handlers[] = {
      {BattleCoinChangeEventArgs::EventId(), EventHandler(this, &LevelControl::OnBattleCoinChange)},
      {BattleFormBlankPositionEventArgs::EventId(), EventHandler(this, &LevelControl::OnBattleFormBlankPosition)},
      {PassMissionValueChangeEventArgs::EventId(), EventHandler(this, &LevelControl::OnPassMissionValueChange)},
      {WatchAdSucceedEventArgs::EventId(), EventHandler(this, &LevelControl::OnWatchAdSucceed)},
  };
  for (const auto& [id, handler] : handlers) {
    if (subscribe)
      GameEntry::Event->Subscribe(id, handler);
    else
      GameEntry::Event->Unsubscribe(id, handler);
  }
}

void LevelControl::OnBattleCoinChange(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleCoinChangeEventArgs*>(&e);
  if (ne == nullptr) return;
  // The event carries the running sum, so it replaces the stored amount.
  levelBattlingData.battleCoinGot = static_cast<int>(ne->CurrentCoinNumSum);
}

void LevelControl::OnBattleFormBlankPosition(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleFormBlankPositionEventArgs*>(&e);
  if (ne == nullptr) return;
  topInfo = ne->TopInfo;
  bottomInfo = ne->BottomInfo;
  // The instance id is noted now, while the panel is known to exist; HasBattleArea compares it
  // later. A null panel gives an empty reference, which counts as no battle area.
  auto refOf = [](Platform::Transform* panel) {
    return panel ? PanelRef{&panel->gameObject(), panel->gameObject().instanceId()} : PanelRef{};
  };
  topPanel_ = refOf(topInfo);
  bottomPanel_ = refOf(bottomInfo);
}

bool LevelControl::HasBattleArea() const {
  // A pooled controller outlives the objects of an earlier world: check before reading them.
  World* world = World::Current();
  auto alive = [world](const PanelRef& panel) {
    // The order matters: IsAlive is asked with the bare address before the object is read. The id
    // then catches a new object at an old address: noted as 41 and found as 97, the panel counts
    // as gone.
    return world != nullptr && panel.object != nullptr && world->IsAlive(panel.object) &&
           panel.object->instanceId() == panel.instanceId;
  };
  return topInfo != nullptr && bottomInfo != nullptr && alive(topPanel_) && alive(bottomPanel_);
}

// Ownership of e passes to this call. With no event component the arguments go straight back to
// the pool, so a caller must not touch e afterwards.
void LevelControl::Fire(GameEventArgs* e) {
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, e);
  else
    ReferencePool::Release(e);
}

// A second unit with the same serial replaces the first entry. The bump makes the nearest-unit
// search rebuild its bodies with the new unit in them.
void LevelControl::RegisterUnit(EntityUnitLogicBase* unit) {
  if (unit == nullptr) return;
  liveUnits_[unit->Id()] = unit;
  InvalidateUnitIndex();
}

void LevelControl::UnregisterUnit(EntityUnitLogicBase* unit) {
  if (unit == nullptr) return;
  auto it = liveUnits_.find(unit->Id());
  // The entry goes only if it still points to this unit, so a late hide can't remove another unit
  // registered under the same serial. The index is invalidated either way, since its snapshots
  // hold raw unit pointers.
  if (it != liveUnits_.end() && it->second == unit) liveUnits_.erase(it);
  InvalidateUnitIndex();
}

EntityUnitLogicBase* LevelControl::FindLiveUnit(const UnitHandle& handle) const {
  if (handle.IsNone()) return nullptr;
  auto it = liveUnits_.find(handle.serialId);
  // Serial and generation both have to match. A handle for serial 12, generation 3 gives null once
  // that unit has been shown again as generation 4.
  if (it == liveUnits_.end() || it->second->ShowGeneration() != handle.generation) return nullptr;
  return it->second;
}

}  // namespace Corvel
