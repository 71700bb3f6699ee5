/*
 * Holds the player record in memory, moves it to and from the save store, and applies currency,
 * ticket, experience and pack changes to it. Init fills the record with starting values, so load
 * can keep them when nothing is stored, then fills gaps. Balance changes go through one clamped
 * addition, and the change events and analytics calls follow once the record holds the new
 * balance. Both outputs tolerate a missing receiver: the report is dropped with a warning while
 * the balance change stands.
 */
#include "data/player/DataPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/player/PlayerSaveStore.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ReferencePool.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/DataModuleRegistry.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerDungeonKeyChangeEventArgs.h"
#include "shell/events/PlayerRedBottleChangeEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataPlayer, "Corvel.Data.DataPlayer")

using Platform::Log;
using FlowType = Platform::AnalyticsResourceFlowType;

namespace {

// Balances are ints; a sum beyond int's range stops at its end instead of wrapping round.
int ClampedSum(int balance, int change) {
  // Widened before adding, since the int sum itself could overflow: 2147483647 + 1 is computed
  // exactly, then held at 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The size of a change without its sign. The lowest int has no positive int counterpart, so
// -2147483648 gives 2147483647.
int AmountOf(int change) {
  return static_cast<int>(std::min<std::int64_t>(std::llabs(static_cast<std::int64_t>(change)), std::numeric_limits<int>::max()));
}

// Zero would count as a sink; the callers return on a zero change before reaching this.
FlowType FlowOf(int change) { return change > 0 ? FlowType::Source : FlowType::Sink; }

}  // namespace

DataPlayer::DataPlayer() = default;

DataPlayer::~DataPlayer() = default;

void DataPlayer::OnInit() {
  userData = UserData(1);
  currentEpisode = 1;
  LastBattleType = LevelType::MainLine;
  isGem = false;
  GuideFinishGroup.clear();
  DicGuideLog.clear();
}

void DataPlayer::OnLoad() {
  LoadData();
  LastBattleType = LevelType::MainLine;
  isGem = false;
  // Must follow LoadData, which may replace the whole record and would discard cards added
  // earlier.
  CheckIsHaveNewCardSkill();
}

std::string DataPlayer::SaveFilePath() const {
  return m_SaveFilePath.empty() ? PlayerSaveStore::DefaultPath() : m_SaveFilePath;
}

std::string DataPlayer::LastBadSaveFilePath() const {
  return m_SaveStore ? m_SaveStore->LastBadFilePath() : std::string();
}

// Creates the store on first need and keeps it while the path stays the same. The missing-path
// warning is given once per module object, because saves repeat.
PlayerSaveStore* DataPlayer::Store() {
  const std::string path = SaveFilePath();
  if (path.empty()) {
    if (!m_WarnedNoSavePath)
      Log::Warning("Player record: no save file path (no user folder); progress is neither loaded nor saved.");
    m_WarnedNoSavePath = true;
    return nullptr;
  }
  // A changed path gets a new store, so LastBadSaveFilePath then answers for the new path only.
  if (!m_SaveStore || m_SaveStore->Path() != path) m_SaveStore = std::make_unique<PlayerSaveStore>(path);
  return m_SaveStore.get();
}

void DataPlayer::LoadData() {
  saveDownTime = SaveInterval;
  PlayerSaveStore* store = Store();
  if (store != nullptr) {
    // With no stored record the current one stays, which after OnInit means the starting values.
    if (std::optional<UserData> stored = store->Load()) userData = std::move(*stored);
  }
  // Runs for a stored record and for a kept one alike, so later code finds the same entries either
  // way.
  const std::vector<std::string> added = userData.AddMissingEntries();
  if (!added.empty())
    Log::Warning("Player record: added the entries it lacked ({0}).", fmt::join(added, ", "));
}

bool DataPlayer::SaveData() {
  // Reset before the attempt, so a failed save also waits a full SaveInterval before the countdown
  // ends again.
  saveDownTime = SaveInterval;
  PlayerSaveStore* store = Store();
  return store != nullptr && store->Save(userData);
}

// Takes over `e`: it is either handed to the event component or returned to the pool here, so
// callers must not use it afterwards.
void DataPlayer::FireEvent(Platform::Framework::GameEventArgs* e) {
  if (GameEntry::Event == nullptr) {
    Log::Warning("DataPlayer: no event component; event {0} is dropped.", e->Id());
    Platform::Framework::ReferencePool::Release(e);
    return;
  }
  GameEntry::Event->Fire(this, e);
}

GameAnalyticsManager* DataPlayer::Analytics() {
  if (GameAnalyticsManager::Instance == nullptr)
    Log::Warning("DataPlayer: no analytics logger; the analytics event is dropped.");
  return GameAnalyticsManager::Instance;
}

void DataPlayer::AddCoin(const BIorF& value, const std::string& itemType, const std::string& itemId,
                         bool isEventFire) {
  if (value.bi == 0) return;
  userData.coinNum = userData.coinNum + value;
  if (isEventFire) FireEvent(PlayerCoinChangeEventArgs::Create());
}

void DataPlayer::AddGem(int value, const std::string& itemType, const std::string& itemId, bool isEventFire) {
  if (value == 0) return;
  const int old = userData.gem;
  userData.gem = ClampedSum(old, value);
  if (isEventFire) FireEvent(PlayerDiamondChangeEventArgs::Create(old, userData.gem));
  // Does not depend on isEventFire, so a spend made without the change event still counts for the
  // mission.
  if (value < 0) FireEvent(PassMissionValueChangeEventArgs::Create(PassMissionType::UseGem, AmountOf(value)));
  if (auto* analytics = Analytics()) analytics->LogGemResource(FlowOf(value), AmountOf(value), itemType, itemId);
}

void DataPlayer::AddDungeonKey(int value, const std::string& itemType, const std::string& itemId,
                               bool isEventFire) {
  if (value == 0) return;
  const int old = userData.dungeonKey;
  // Tested on the unclamped 64-bit sum. With 2 keys, a change of -3 gives -1 and is refused whole:
  // the balance stays 2 and no event fires.
  if (static_cast<std::int64_t>(old) + value < 0) {
    Log::Error("AddDungeonKey: {0} += {1} < 0", old, value);
    return;
  }
  userData.dungeonKey = ClampedSum(old, value);
  if (isEventFire) FireEvent(PlayerDungeonKeyChangeEventArgs::Create(old, userData.dungeonKey));
}

void DataPlayer::AddRedBottle(int value, const std::string& itemType, const std::string& itemId,
                              bool isEventFire) {
  if (value == 0) return;
  const int old = userData.redBottleNum;
  // Unlike keys, an overspend is cut short: 3 bottles with a change of -5 leave 0, and the event
  // carries 3 and 0.
  userData.redBottleNum = std::max(0, ClampedSum(old, value));
  if (isEventFire) FireEvent(PlayerRedBottleChangeEventArgs::Create(old, userData.redBottleNum));
  if (auto* analytics = Analytics()) analytics->LogRedBottleResource(FlowOf(value), AmountOf(value), itemType, itemId);
}

// Sets no floor at zero; ViewAd checks the balance before it spends.
void DataPlayer::AddTicketSkipAd(int ticketCount, bool isEventFire) {
  userData.ticketSkipAd = ClampedSum(userData.ticketSkipAd, ticketCount);
  if (isEventFire) FireEvent(PlayerTicketSkipAdChangeEventArgs::Create());
}

void DataPlayer::ViewAd(const std::string& Ad_Placement) {
  // Returns before any change, so a refused view costs no ticket and logs no analytics.
  if (userData.ticketSkipAd <= 0) {
    Log::Error("没有广告卷了");
    return;
  }
  AddTicketSkipAd(-1, true);
  if (auto* analytics = Analytics()) analytics->LogUseAdTicketDesign(Ad_Placement);
}

void DataPlayer::AddExp(int value, const std::string& changeReason) {
  userData.userExp = ClampedSum(userData.userExp, value);
}

// Only sets the ownership flag, so a repeated call changes nothing more.
void DataPlayer::BuyPacks(EnumShop enumShop) {
  switch (enumShop) {
    case EnumShop::StarterPack: userData.hasBuyedStarterPacks = true; break;
    case EnumShop::EpicPack: userData.hasBuyedEpicPacks = true; break;
    default: Log::Error("未知的礼包"); break;
  }
}

// UpdateUserActualVisitTimeStamp and CheckIsHaveNewCardSkill: DataPlayerLogin.cpp and
// DataPlayerCards.cpp; InitWorkshop and InitUnitUpgrade: DataPlayerProgress.cpp.

}  // namespace Corvel::Data
