/*
 * Turns game moments into analytics events. The public Log methods pass their own name, as text
 * for the debug line, and the event's parts to a private helper for progression, resource or
 * design events. The helper writes the log line first and then calls the service. Awake settles
 * which component owns Instance, Start initialises that one's service, and OnDestroy releases the
 * pointer. The Log methods do not check that Start has run, so the order is up to the callers.
 */
#include "shell/analytics/GameAnalyticsManager.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Corvel {
CORVEL_REGISTER_COMPONENT(GameAnalyticsManager)

using Platform::AnalyticsProgressionStatus;
using Platform::Log;

// The first component to wake claims Instance. A later one destroys its whole game object, not
// just itself, so anything else on that object goes too. Waking the owner again changes nothing.
void GameAnalyticsManager::Awake() {
  if (Instance == nullptr) {
    Instance = this;
    return;
  }
  if (Instance != this) gameObject().world().Destroy(&gameObject());
}

void GameAnalyticsManager::Start() {
  // A duplicate may still get here after Awake has asked for its destruction; the test keeps it
  // from initialising a second service.
  if (Instance == this) m_Service.Initialize();
}

void GameAnalyticsManager::OnDestroy() {
  // Without this test, destroying a duplicate would clear the pointer to the live owner. Once the
  // owner has gone, the next component to wake can claim the place.
  if (Instance == this) Instance = nullptr;
}

// The text becomes the first part of dungeon progression events, so renaming one splits the
// reported data. With no default label, compilers can warn when a new enumerator is not handled; a
// value outside the enum falls through to "Unknown".
const char* GameAnalyticsManager::LevelTypeName(Data::LevelType levelType) {
  switch (levelType) {
    case Data::LevelType::MainLine: return "MainLine";
    case Data::LevelType::Dungeon: return "Dungeon";
    case Data::LevelType::Boss: return "Boss";
  }
  return "Unknown";
}

void GameAnalyticsManager::LogMainLineStartProgression(int episode, int level) {
  MainLineProgression("LogMainLineStartProgression", AnalyticsProgressionStatus::Start, episode, level);
}

// Ending is reported as Complete. No method here sends a failed status, so call this only for a
// level that was finished.
void GameAnalyticsManager::LogMainLineEndProgression(int episode, int level) {
  MainLineProgression("LogMainLineEndProgression", AnalyticsProgressionStatus::Complete, episode, level);
}

// The level type is passed on unfiltered and names the event, so dungeon and boss runs share this
// method.
void GameAnalyticsManager::LogDungeonStartProgression(Data::LevelType levelType, int tier, int level, int subLevel) {
  DungeonProgression("LogDungeonStartProgression", AnalyticsProgressionStatus::Start, levelType, tier, level, subLevel);
}

void GameAnalyticsManager::LogDungeonEndProgression(Data::LevelType levelType, int tier, int level, int subLevel) {
  DungeonProgression("LogDungeonEndProgression", AnalyticsProgressionStatus::Complete, levelType, tier, level,
                     subLevel);
}

// The five currency methods differ only in the literals they pass. The currency text is part of
// the reported event, while the method name appears only in the log.
void GameAnalyticsManager::LogCoinResource(FlowType flowType, int amount, const std::string& itemType,
                                           const std::string& itemId) {
  Resource("LogCoinResource", "Coin", flowType, amount, itemType, itemId);
}

void GameAnalyticsManager::LogGemResource(FlowType flowType, int amount, const std::string& itemType,
                                          const std::string& itemId) {
  Resource("LogGemResource", "Gem", flowType, amount, itemType, itemId);
}

void GameAnalyticsManager::LogAdTicketResource(FlowType flowType, int amount, const std::string& itemType,
                                               const std::string& itemId) {
  Resource("LogAdTicketResource", "AdTicket", flowType, amount, itemType, itemId);
}

void GameAnalyticsManager::LogDungeonKeyResource(FlowType flowType, int amount, const std::string& itemType,
                                                 const std::string& itemId) {
  Resource("LogDungeonKeyResource", "DungeonKey", flowType, amount, itemType, itemId);
}

void GameAnalyticsManager::LogRedBottleResource(FlowType flowType, int amount, const std::string& itemType,
                                                const std::string& itemId) {
  Resource("LogRedBottleResource", "RedBottle", flowType, amount, itemType, itemId);
}

void GameAnalyticsManager::LogGuideDesign(const std::string& name) { NamedDesign("LogGuideDesign", "Guide:Step_" + name); }

// The stage name is the entire event id, with no prefix added, so the caller must supply any
// colon-separated levels itself.
void GameAnalyticsManager::LogPagePublicDesign(const std::string& stageName) {
  NamedDesign("LogPagePublicDesign", stageName);
}

void GameAnalyticsManager::LogWorkShopUpgradeDesign(int Id) {
  NamedDesign("LogWorkShopUpgradeDesign", fmt::format("Upgrade:{0}", Id));
}

// Reports under "UpgradeGroup", separate from the "Upgrade" ids of single upgrades: group 4 gives
// "UpgradeGroup:4".
void GameAnalyticsManager::LogWorkShopUnlockDesign(int GroupId) {
  NamedDesign("LogWorkShopUnlockDesign", fmt::format("UpgradeGroup:{0}", GroupId));
}

void GameAnalyticsManager::LogCardSlotUnlockDesign(int id) {
  NamedDesign("LogCardSlotUnlockDesign", fmt::format("CardSlot:{0}", id));
}

void GameAnalyticsManager::LogCardUpgradeDesign(int id) {
  NamedDesign("LogCardUpgradeDesign", fmt::format("CardUpgrade:{0}", id));
}

// The unit comes before the research, so unit 12 with research 4 gives "Research:12:4"; swapping
// the arguments would name a different event.
void GameAnalyticsManager::LogResearchUpgradeDesign(int UnitId, int ResearchId) {
  NamedDesign("LogResearchUpgradeDesign", fmt::format("Research:{0}:{1}", UnitId, ResearchId));
}

void GameAnalyticsManager::LogDailyTaskStartDesign(int id) {
  NamedDesign("LogDailyTaskStartDesign", fmt::format("DailyTaskStart:{0}", id));
}

void GameAnalyticsManager::LogDailyTaskFinishDesign(int id) {
  NamedDesign("LogDailyTaskFinishDesign", fmt::format("DailyTaskFinish:{0}", id));
}

// The id prefix is "PassTask", without the word Finish that the daily task event carries.
void GameAnalyticsManager::LogPassTaskFinishDesign(int id) {
  NamedDesign("LogPassTaskFinishDesign", fmt::format("PassTask:{0}", id));
}

void GameAnalyticsManager::LogPassFreeRewardDesign(int id) {
  NamedDesign("LogPassFreeRewardDesign", fmt::format("PassFreeReward:{0}", id));
}

void GameAnalyticsManager::LogPassAdRewardDesign(int id) {
  NamedDesign("LogPassAdRewardDesign", fmt::format("PassAdReward:{0}", id));
}

void GameAnalyticsManager::LogOnlineFinishDesign(int id) {
  NamedDesign("LogOnlineFinishDesign", fmt::format("OnlineFinish:{0}", id));
}

void GameAnalyticsManager::LogOnlineRewardDesign(int id) {
  NamedDesign("LogOnlineRewardDesign", fmt::format("OnlineReward:{0}", id));
}

void GameAnalyticsManager::LogDailyLoginDesign(int id) {
  NamedDesign("LogDailyLoginDesign", fmt::format("DailyLogin:{0}", id));
}

// The prefix is "DailyLoginReward", without Free, unlike "PassFreeReward"; look for that text in
// the reports.
void GameAnalyticsManager::LogDailyLoginFreeRewardDesign(int id) {
  NamedDesign("LogDailyLoginFreeRewardDesign", fmt::format("DailyLoginReward:{0}", id));
}

void GameAnalyticsManager::LogDailyLoginAdRewardDesign(int id) {
  NamedDesign("LogDailyLoginAdRewardDesign", fmt::format("DailyLoginAdReward:{0}", id));
}

// Records where a ticket was used. The change in ticket count is a separate event, sent by
// LogAdTicketResource.
void GameAnalyticsManager::LogUseAdTicketDesign(const std::string& Ad_Placement) {
  NamedDesign("LogUseAdTicketDesign", "AdTicket:" + Ad_Placement);
}

// Calls Design directly because its debug line lists labelled fields instead of repeating the id.
// levelData joins the prefix with no separator: "2", 3 and 15 give
// "NewMainLine2:Episode_3:Level_15".
void GameAnalyticsManager::LogMaxMainLineLevelDesign(const std::string& levelData, int episode, int level) {
  Design(fmt::format("LogMaxMainLineLevelDesign levelData:NewMainLine{0}, episode:{1}, level:{2}", levelData, episode,
                     level),
         fmt::format("NewMainLine{0}:Episode_{1}:Level_{2}", levelData, episode, level));
}

void GameAnalyticsManager::MainLineProgression(const char* method, AnalyticsProgressionStatus status, int episode,
                                               int level) {
  Log::Info("{0} episode:{1}, level:{2}", method, episode, level);
  // Episode 3, level 7 is sent as "MainLine", "Episode_3", "Level_7".
  m_Service.AddProgressionEvent(status, "MainLine", fmt::format("Episode_{0}", episode), fmt::format("Level_{0}", level));
}

void GameAnalyticsManager::DungeonProgression(const char* method, AnalyticsProgressionStatus status,
                                              Data::LevelType levelType, int tier, int level, int subLevel) {
  const char* typeName = LevelTypeName(levelType);
  // Only -1 means that there is no sub-level; 0 is a real one. The log line and the event part
  // below make the same test and must stay in step.
  if (subLevel == -1)
    Log::Info("{0} levelType:{1}, tier:{2}, level:{3}", method, typeName, tier, level);
  else
    Log::Info("{0} levelType:{1}, tier:{2}, level:{3}, subLevel:{4}", method, typeName, tier, level, subLevel);
  // Level 5 gives "Level_5" for sub-level -1, "Level_5_0" for 0 and "Level_5_3" for 3.
  const std::string levelPart =
      subLevel == -1 ? fmt::format("Level_{0}", level) : fmt::format("Level_{0}_{1}", level, subLevel);
  m_Service.AddProgressionEvent(status, typeName, fmt::format("Tier_{0}", tier), levelPart);
}

void GameAnalyticsManager::Resource(const char* method, const char* currency, FlowType flowType, int amount,
                                    const std::string& itemType, const std::string& itemId) {
  // The flow type and currency are not in this line; the method name is what identifies the
  // currency in the log.
  Log::Info("{0} amount:{1}, itemType:{2}, itemId:{3}", method, amount, itemType, itemId);
  // The amount keeps its sign, and the direction travels in flowType. A float holds whole numbers
  // exactly up to 16,777,216; above that, some amounts are rounded.
  m_Service.AddResourceEvent(flowType, currency, static_cast<float>(amount), itemType, itemId);
}

// Card 7 logs "LogCardUpgradeDesign CardUpgrade:7" and sends "CardUpgrade:7".
void GameAnalyticsManager::NamedDesign(const char* method, const std::string& eventId) {
  Design(std::string(method) + " " + eventId, eventId);
}

void GameAnalyticsManager::Design(const std::string& debugLine, const std::string& eventId) {
  // The line is passed as an argument, not as the format string, so braces in a caller's name are
  // printed and not parsed.
  Log::Info("{0}", debugLine);
  m_Service.AddDesignEvent(eventId, 1.0f);
}

}  // namespace Corvel
