// GameAnalyticsManager: the one place that sends analytics events. Each Log... method fixes the
// event's kind, name format and values, writes one debug line to the log and makes one call on
// the analytics service. It lives as a component on a scene object; the first one created is
// Instance, and a second one destroys its own object, so events always reach the first.
#pragma once
#include <string>
#include <string_view>

#include "data/modules/LevelType.h"
#include "platform/engine/Component.h"
#include "platform/services/AnalyticsService.h"

namespace Corvel {

class GameAnalyticsManager : public Platform::Component {
 public:
  using FlowType = Platform::AnalyticsResourceFlowType;

  // The single live logger; callers reach it only through here.
  static inline GameAnalyticsManager* Instance = nullptr;

  void Awake() override;
  // Initialises the analytics service.
  void Start() override;
  void OnDestroy() override;

  Platform::AnalyticsService& Service() { return m_Service; }

  // Progression: main line ("MainLine", "Episode_{0}", "Level_{0}").
  void LogMainLineStartProgression(int episode, int level);
  void LogMainLineEndProgression(int episode, int level);
  // Progression: dungeon and boss events (type name, "Tier_{0}", "Level_{0}" or "Level_{0}_{1}"
  // when subLevel is not -1).
  void LogDungeonStartProgression(Data::LevelType levelType, int tier, int level, int subLevel);
  void LogDungeonEndProgression(Data::LevelType levelType, int tier, int level, int subLevel);

  // Resource events, one currency each.
  void LogCoinResource(FlowType flowType, int amount, const std::string& itemType, const std::string& itemId);
  void LogGemResource(FlowType flowType, int amount, const std::string& itemType, const std::string& itemId);
  void LogAdTicketResource(FlowType flowType, int amount, const std::string& itemType, const std::string& itemId);
  void LogDungeonKeyResource(FlowType flowType, int amount, const std::string& itemType, const std::string& itemId);
  void LogRedBottleResource(FlowType flowType, int amount, const std::string& itemType, const std::string& itemId);

  // Design events (value 1).
  void LogGuideDesign(const std::string& name);
  void LogPagePublicDesign(const std::string& stageName);
  void LogWorkShopUpgradeDesign(int Id);
  void LogWorkShopUnlockDesign(int GroupId);
  void LogCardSlotUnlockDesign(int id);
  void LogCardUpgradeDesign(int id);
  void LogResearchUpgradeDesign(int UnitId, int ResearchId);
  void LogDailyTaskStartDesign(int id);
  void LogDailyTaskFinishDesign(int id);
  void LogPassTaskFinishDesign(int id);
  void LogPassFreeRewardDesign(int id);
  void LogPassAdRewardDesign(int id);
  void LogOnlineFinishDesign(int id);
  void LogOnlineRewardDesign(int id);
  void LogDailyLoginDesign(int id);
  void LogDailyLoginFreeRewardDesign(int id);
  void LogDailyLoginAdRewardDesign(int id);
  void LogUseAdTicketDesign(const std::string& Ad_Placement);
  void LogMaxMainLineLevelDesign(const std::string& levelData, int episode, int level);

  // "MainLine", "Dungeon" or "Boss".
  static const char* LevelTypeName(Data::LevelType levelType);

 private:
  void MainLineProgression(const char* method, Platform::AnalyticsProgressionStatus status, int episode, int level);
  void DungeonProgression(const char* method, Platform::AnalyticsProgressionStatus status, Data::LevelType levelType,
                          int tier, int level, int subLevel);
  void Resource(const char* method, const char* currency, FlowType flowType, int amount, const std::string& itemType,
                const std::string& itemId);
  // Debug line "<method> <eventId>".
  void NamedDesign(const char* method, const std::string& eventId);
  void Design(const std::string& debugLine, const std::string& eventId);

  Platform::AnalyticsService m_Service;
};

}  // namespace Corvel
