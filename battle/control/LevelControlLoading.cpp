// LevelControl: loading a level: which level is fought, the run's effect layers, the grid map
// (0.6-unit cells), the camera, background and edge fitted to the free battle area, the enemies,
// bricks, bosses and dungeon spawn points, and the player's line-up.
#include <algorithm>
#include <cmath>

#include "battle/control/BattleGrid.h"
#include "battle/control/LevelControl.h"
#include "battle/control/LevelManager.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "data/modules/DataLevel.h"
#include "data/modules/DataUnit.h"
#include "data/modules/GridCell.h"
#include "data/modules/LevelData.h"
#include "data/modules/LevelEpisodeData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/render/Camera.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleSpeedUpBonusNumChangeEvent.h"
#include "shell/events/MainLineBattleLevelTitleChangeEventArgs.h"
#include "shell/util/CameraControl.h"
#include "shell/util/RandomUtility.h"

namespace Corvel {

using namespace Platform;
using Data::LevelType;

namespace {

// Can be null, so each caller tests the result before it logs.
GameAnalyticsManager* Analytics() { return GameAnalyticsManager::Instance; }

// Width and height are read anew on each call, so a resized or rotated screen counts from the next
// layout on.
float ScreenWidth() { return static_cast<float>(Screen::Current().width()); }
float ScreenHeight() { return static_cast<float>(Screen::Current().height()); }

}  // namespace

// ---- which level ----

void LevelControl::SetLevelInfo(LevelType levelType, int episode, int currentEpisodeLevel,
                                int currentBossMainLineLevel) {
  // The arguments change meaning with the type. For the main line they are the episode and its
  // level, and the boss level is ignored. For the other types episode is stored as the tier and
  // currentEpisodeLevel as the special level.
  levelInitData.currentLevelType = levelType;
  if (levelType == LevelType::MainLine)
    SetMainLineLevelInfo(episode, currentEpisodeLevel);
  else
    SetSpecialLevelInfo(currentEpisodeLevel, episode, currentBossMainLineLevel);
  // Loading takes its choices from levelInitData, so the fields have to be filled before this
  // call.
  LoadLevelByInitData();
}

void LevelControl::SetMainLineLevelInfo(int episode, int level) {
  levelInitData.currentMainLineEpisode = episode;
  levelInitData.currentMainLineEpisodeLevel = level;
}

void LevelControl::SetSpecialLevelInfo(int level, int tier, int mainLineLevel) {
  levelInitData.currentSpecialLevel = level;
  levelInitData.currentSpecialLevelTier = tier;
  levelInitData.currentSpecialLevelMainLineLevel = mainLineLevel;
}

// Switches a running battle to a special level without building a new map: the present enemies go,
// the player's units line up again and the boss comes in. Battle counters and effects stay as they
// are, unlike in LoadLevelByInitData.
void LevelControl::SetBossLevelInfo(int bossMainLineLevel, LevelType levelType, int tier, int levelNum) {
  if (auto* analytics = Analytics())
    analytics->LogDungeonStartProgression(levelInitData.currentLevelType, levelInitData.currentSpecialLevelTier,
                                          levelInitData.currentSpecialLevel, -1);
  levelInitData.currentLevelType = levelType;
  levelInitData.currentSpecialLevel = levelNum;
  levelInitData.currentSpecialLevelTier = tier;
  if (levelType == LevelType::Boss) levelInitData.currentSpecialLevelMainLineLevel = bossMainLineLevel;
  // A new generation tells the area-damage and heal loops that the level changed under them, so
  // they stop instead of going on to the new level's units.
  ++levelGeneration_;
  std::vector<int> enemies;
  // The ids are copied first because removing units while walking dicEnemyUnits could invalidate
  // the loop's iterator.
  for (const auto& [id, unit] : levelBattlingData.dicEnemyUnits) enemies.push_back(id);
  for (int id : enemies) RemoveUnit(id, true, true, false);
  ResetOurUnitPosition();
  // The boss stands in the middle column, two world units above the centre of the free battle
  // area. SpawnBoss reads currentSpecialLevel, which is why the level fields are set earlier.
  SpawnBoss({0, GetDungeonLevelUnitPositionY() + 2});
}

// Clears the old battle, prepares the effects if needed and then builds the map for the level
// type. The clearing has to come first, since the map loaders add enemies to the same store that
// it empties.
void LevelControl::LoadLevelByInitData() {
  SetLevelBattlingData();
  // While isSetLevelData stays true, further loads reuse the effects, speed bonus and card
  // cooldowns prepared earlier; whoever needs fresh values has to clear the flag before loading.
  if (!isSetLevelData) {
    SetLevelBattleData();
    isSetLevelData = true;
  }
  switch (levelInitData.currentLevelType) {
    case LevelType::MainLine:
      LoadMainLineLevelData();
      break;
    case LevelType::Dungeon:
      LoadDungeonLevelData();
      break;
    case LevelType::Boss:
      LoadBossLevelData();
      break;
  }
}

void LevelControl::SetLevelBattlingData() {
  // Raised before the first removal, so a damage or heal loop that is still on the stack stops at
  // its next step.
  ++levelGeneration_;
  std::vector<int> enemies;
  for (const auto& [id, unit] : levelBattlingData.dicEnemyUnits) enemies.push_back(id);
  for (int id : enemies) RemoveUnit(id, true, false, true);
  LevelBattlingData& battle = levelBattlingData;
  battle.currentDefeatEnemyCount = 0;
  battle.battleCoinGot = 0;
  battle.dicEnemyUnits.clear();
  // The targeting snapshots hold plain unit pointers and may be reused within one physics step.
  // Dropping them here keeps a query from returning an enemy of the old level.
  InvalidateUnitIndex();
  battle.inSpeedUp = false;
  battle.isWin = false;
  battle.battleRedBottleGot = 0;
}

// Takes the player's effects from the workshop, cards, blessings and research into the battle
// data, then sets the speed bonus and card cooldowns. Without a player the four effect tables keep
// their former content.
void LevelControl::SetLevelBattleData() {
  LevelBattlingData& battle = levelBattlingData;
  if (dataPlayer != nullptr) {
    battle.workshopEffect = dataPlayer->GetEffectsFromWorkshop();
    battle.cardEffect = dataPlayer->GetEffectsFromCard();
    battle.blessEffect = dataPlayer->GetEffectsFromBless();
    battle.unitUpgradeEffect = dataPlayer->GetEffectsFromResearch();
  }
  battle.battlingEffect.clear();
  battle.latestDiedUnit.clear();
  battle.maxUnit = 30;
  if (levelInitData.currentLevelType == LevelType::MainLine) {
    // Looked up with find so that a player without the Accelerator effect gets a bonus of 0 and no
    // empty entry is added to cardEffect.
    auto it = battle.cardEffect.find(Data::EnumEffectType::Accelerator);
    battle.gameSpeedBonusNum = it == battle.cardEffect.end() ? 0.0f : it->second.value;
    Fire(BattleSpeedUpBonusNumChangeEvent::Create(battle.gameSpeedBonusNum));
    battle.isInAcceleratorSpeedUp = true;
  } else {
    battle.gameSpeedBonusNum = 0;
  }
  BuildCardCooldowns();
}

void LevelControl::LoadMainLineLevelData() {
  Fire(MainLineBattleLevelTitleChangeEventArgs::Create(levelInitData.currentMainLineEpisodeLevel));
  if (auto* analytics = Analytics())
    analytics->LogMainLineStartProgression(levelInitData.currentMainLineEpisode,
                                           levelInitData.currentMainLineEpisodeLevel);
  InitBattleMap();
}

void LevelControl::LoadDungeonLevelData() {
  InitDungeonEventBattleMap();
  if (auto* analytics = Analytics())
    analytics->LogDungeonStartProgression(levelInitData.currentLevelType, levelInitData.currentSpecialLevelTier,
                                          levelInitData.currentSpecialLevel, -1);
}

void LevelControl::LoadBossLevelData() {
  // With isBossLevel set, the line-up, the report and the map are all skipped, though
  // LoadLevelByInitData has already removed the old enemies by this point.
  if (dataPlayer != nullptr && dataPlayer->userData.isBossLevel) return;
  ResetOurUnitPosition();
  if (auto* analytics = Analytics())
    analytics->LogDungeonStartProgression(levelInitData.currentLevelType, levelInitData.currentSpecialLevelTier,
                                          levelInitData.currentSpecialLevel,
                                          levelInitData.currentSpecialLevelMainLineLevel);
  InitBossEventMainLineBattleMap();
}

// ---- maps ----

std::vector<int> LevelControl::GetBossIdList() const {
  // The order of the Enemy table is kept on purpose: SpawnBoss picks a boss by position, so moving
  // boss rows changes which boss belongs to which level.
  std::vector<int> ids;
  if (dataUnit == nullptr) return ids;
  for (const Data::EnemyData* enemy : dataUnit->GetAllEnemyData())
    if (enemy->IsBoss() == 1) ids.push_back(enemy->Id());
  return ids;
}

// Levels count from 1 and the list from 0, so level 3 creates the third boss. A level outside the
// list is logged and creates nothing.
void LevelControl::SpawnBoss(Vector2 pos) {
  const int level = levelInitData.currentSpecialLevel;
  if (level < 1 || level > static_cast<int>(bossIdList.size())) {
    Log::Error("BossEvent level {0} has no boss: the Enemy table holds {1} boss rows.", level, bossIdList.size());
    return;
  }
  CreateEnemyUnit(bossIdList[static_cast<std::size_t>(level - 1)], pos, EnemyType::Brick);
}

// Draws one enemy id and one spawn point independently of each other. Missing dungeon data, an
// empty id list or an empty point list ends the call without a message; InitDungeonEventBattleMap
// has logged those cases when the map was built.
void LevelControl::SpawnDungeonEnemy(const std::vector<Vector2>& points) {
  const Data::DungeonEventData* dungeon =
      dataLevel ? dataLevel->GetDungeonEventData(levelInitData.currentSpecialLevel) : nullptr;
  if (dungeon == nullptr || dungeon->EnemyIds().empty() || points.empty()) return;
  const auto& ids = dungeon->EnemyIds();
  // The draw is used directly as an index, so it relies on RandomInt leaving out its upper bound.
  int id = ids[static_cast<std::size_t>(RandomUtility::RandomInt(0, static_cast<int>(ids.size())))];
  Vector2 point = points[static_cast<std::size_t>(RandomUtility::RandomInt(0, static_cast<int>(points.size())))];
  CreateEnemyUnit(id, point, EnemyType::Enemy);
}

// Looks up the rows of the chosen level and episode and hands them to BuildMainLineMap. Without a
// level row there is no map; without an episode row the bricks are still laid, but the background
// stays and the random enemies are left out.
void LevelControl::InitBattleMap() {
  const int level = levelInitData.currentMainLineEpisodeLevel;
  const int episode = levelInitData.currentMainLineEpisode;
  const Data::LevelData* levelData = dataLevel ? dataLevel->GetLevelData(level) : nullptr;
  const Data::LevelEpisodeData* episodeData = dataLevel ? dataLevel->GetEpisodeData(episode) : nullptr;
  if (levelData == nullptr) Log::Error("Level row {0} is missing: main-line level {1} has no map.", level, level);
  if (episodeData == nullptr) Log::Error("Episode row for episode {0} is missing.", episode);
  currentLevelInitData.SourceEpisodeData = episodeData;
  BuildMainLineMap(levelData, episodeData, "Level");
}

// The boss event borrows a main-line map: currentSpecialLevelMainLineLevel selects the level row,
// and the tier takes the place of the episode for background and enemy ids.
void LevelControl::InitBossEventMainLineBattleMap() {
  const int map = levelInitData.currentSpecialLevelMainLineLevel;
  const int tier = levelInitData.currentSpecialLevelTier;
  const Data::LevelData* levelData = dataLevel ? dataLevel->GetLevelData(map) : nullptr;
  const Data::LevelEpisodeData* episodeData = dataLevel ? dataLevel->GetEpisodeData(tier) : nullptr;
  if (levelData == nullptr) Log::Error("Level row {0} is missing: the boss event has no map.", map);
  if (episodeData == nullptr) Log::Error("Episode row for boss tier {0} is missing.", tier);
  currentLevelInitData.SourceEpisodeData = episodeData;
  BuildMainLineMap(levelData, episodeData, "Level");
}

void LevelControl::BuildMainLineMap(const Data::LevelData* levelData, const Data::LevelEpisodeData* episodeData,
                                    const char* tableRow) {
  // Stored even when null, so that currentLevelInitData does not keep pointing at the row of the
  // level before.
  currentLevelInitData.SourceLevelData = levelData;
  if (levelData == nullptr) return;
  const std::vector<Data::GridCell> grid = levelData->Grid();
  const BattleGrid::Extent extent = BattleGrid::ExtentOf(grid);
  auto [top, bottom] = GetBattleFormBlankPosition();
  // Columns count from 0, hence maxX + 1: a largest column of 9 asks for 10 cells, or 6 units. The
  // height asks for maxY + 6 cells. This has to precede the cell loop, because CalculateGridPos
  // reads the camera size that results.
  if (cameraControl)
    cameraControl->SetCamera(static_cast<float>(extent.maxX + 1) * gridEdge, top - bottom,
                             static_cast<float>(extent.maxY + 6) * gridEdge);
  if (levelManager && episodeData) levelManager->ChangeLevelBg(std::string(episodeData->Map()));
  FitCameraAndEdges();

  for (const Data::GridCell& cell : grid) {
    Vector2 p = CalculateGridPos(cell.column, cell.row, extent.maxX);
    switch (cell.kind) {
      case 1:
        CreateEnemyUnit(1, p, EnemyType::Brick);
        break;
      // Shifted half a cell right and down, so the unit's centre lies on the corner shared by four
      // cells: a cell at (0, 3) places it at (0.3, 2.7).
      case 2:
        CreateEnemyUnit(2, {p.x + 0.3f, p.y - 0.3f}, EnemyType::Brick);
        break;
      case 3: {
        // Tested for each such cell, so an empty id list costs the random enemies but leaves the
        // other cells of the map intact.
        if (episodeData == nullptr || episodeData->EnermyIds().empty()) {
          Log::Error("{0} row {1}: cell ({2}, {3}) draws a random enemy, but the episode's EnermyIds is empty.",
                     tableRow, levelData->Id(), cell.column, cell.row);
          break;
        }
        const auto& ids = episodeData->EnermyIds();
        int id = ids[static_cast<std::size_t>(RandomUtility::RandomInt(0, static_cast<int>(ids.size())))];
        CreateEnemyUnit(id, p, EnemyType::Brick);
        break;
      }
      // Other kinds are empty ground.
      default:
        break;
    }
  }
}

// Resets the dungeon counters and lists, then builds the map. Unlike on a main-line map, cells of
// kind 3 create no enemy here; they are gathered as points at which enemies can appear later.
void LevelControl::InitDungeonEventBattleMap() {
  LevelBattlingData& battle = levelBattlingData;
  const Data::DungeonEventData* dungeon =
      dataLevel ? dataLevel->GetDungeonEventData(levelInitData.currentSpecialLevel) : nullptr;
  if (dungeon == nullptr) Log::Error("DungeonEvent row {0} is missing.", levelInitData.currentSpecialLevel);
  // Without a dungeon row the target is 0 enemies.
  battle.allDungeonLevelEnemyNum = dungeon ? dungeon->EnemyCount() : 0;
  battle.dungeonLevelSpawnedEnemyNum = 0;
  battle.dungeonLevelKilledEnemyNum = 0;
  battle.enemySpawnPosList.clear();
  battle.dungeonEnemyIdList.clear();
  if (dungeon != nullptr && dungeon->EnemyIds().empty())
    Log::Error("DungeonEvent row {0}: EnemyIds is empty, so no enemy can spawn.", dungeon->Id());

  // The dungeon levels share one map, whose row id comes from the configuration; the special level
  // selects the enemies and the tier the episode row.
  const int mapId = GameEntry::Config ? static_cast<int>(GameEntry::Config->GetFloat("dungeon_level_id")) : 0;
  const Data::LevelData* levelData = dataLevel ? dataLevel->GetLevelData(mapId) : nullptr;
  const Data::LevelEpisodeData* episodeData =
      dataLevel ? dataLevel->GetEpisodeData(levelInitData.currentSpecialLevelTier) : nullptr;
  currentLevelInitData.SourceEpisodeData = episodeData;
  currentLevelInitData.SourceLevelData = levelData;
  if (levelData == nullptr) {
    Log::Error("Level row {0} (config 'dungeon_level_id') is missing: the dungeon has no map.", mapId);
    // The level counts as begun even without a map, just as at the normal end of this method.
    isBeginDungeonLevel = true;
    return;
  }
  const std::vector<Data::GridCell> grid = levelData->Grid();
  const BattleGrid::Extent extent = BattleGrid::ExtentOf(grid);
  auto [top, bottom] = GetBattleFormBlankPosition();
  // Sized to maxY cells without the six extra rows of the main line; CalculateGridPos2 then
  // centres the map in the free area.
  if (cameraControl)
    cameraControl->SetCamera(static_cast<float>(extent.maxX + 1) * gridEdge, top - bottom,
                             static_cast<float>(extent.maxY) * gridEdge);
  if (levelManager && episodeData) levelManager->ChangeLevelBg(std::string(episodeData->Map()));
  FitCameraAndEdges();
  for (const Data::GridCell& cell : grid) {
    Vector2 p = CalculateGridPos2(cell.column, cell.row, extent.maxX, extent.maxY);
    if (cell.kind == 1) CreateEnemyUnit(1, p, EnemyType::Brick);
    if (cell.kind == 3) battle.enemySpawnPosList.push_back(p);
  }
  if (battle.enemySpawnPosList.empty())
    Log::Warning("Level row {0}: the dungeon map has no spawn cell (kind 3); no enemy will come.", levelData->Id());
  // Set last, once the spawn points and counters are ready for whatever acts on the flag.
  isBeginDungeonLevel = true;
}

// Gives the level edge the bounds of the free battle area, measured from the camera's centre. It
// has to follow SetCamera, since the bounds scale with orthographicSize.
void LevelControl::FitCameraAndEdges() {
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  if (camera == nullptr || levelManager == nullptr) return;
  auto [top, bottom] = GetBattleFormBlankPosition();
  const float o = camera->orthographicSize();
  const float w = ScreenWidth(), h = ScreenHeight();
  if (h <= 0) return;
  // Half the view is o high and o * w / h wide. With o = 10 on a 1000 by 2000 screen the sides lie
  // at -5 and 5, and a top of 1600 pixels gives (1.6 - 1) * 10 = 6.
  levelManager->ChangeLevelEdge(-o * w / h, o * w / h, (2 * top / h - 1) * o, (2 * bottom / h - 1) * o);
}

// ---- positions ----

std::pair<float, float> LevelControl::GetBattleFormBlankPosition() const {
  // Returns the lower edge of the top panel and the upper edge of the bottom panel, as screen
  // heights counted from the bottom. Either panel missing its rect leads to the full-screen
  // answer.
  auto* topRect = HasBattleArea() ? topInfo->gameObject().rectTransform() : nullptr;
  auto* bottomRect = HasBattleArea() ? bottomInfo->gameObject().rectTransform() : nullptr;
  if (topRect == nullptr || bottomRect == nullptr) {
    // Before the main form has announced its panels the whole screen is the battle area.
    return {ScreenHeight(), 0.0f};
  }
  // The scale of the top panel is applied to both, so the two panels have to share one scale.
  const float s = topInfo->lossyScale().y;
  // The position marks the pivot, so the part of the panel below it is subtracted. A panel at 1900
  // with height 200, scale 1 and pivot 0.5 ends at 1800.
  const float top = topInfo->position().y - topRect->rect().height * s * topRect->pivot().y;
  const float bottom = bottomInfo->position().y + bottomRect->rect().height * s * (1 - bottomRect->pivot().y);
  return {top, bottom};
}

// Places a main-line cell by counting rows downwards from the top of the free area. With a camera
// size of 10, a screen height of 2000 and a top of 1600, row 0 lies at 6 and row 2 at 4.8. The
// camera's own position is not added, so the result is a world height while the camera is centred
// on y = 0.
Vector2 LevelControl::CalculateGridPos(int x, int y, int maxX) const {
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  const float o = camera ? camera->orthographicSize() : 0.0f;
  const float h = ScreenHeight();
  auto [top, bottom] = GetBattleFormBlankPosition();
  const float worldX = BattleGrid::ColumnX(x, maxX);
  const float worldY = o * 2 * (top - h * 0.5f) / h - 0.3f - static_cast<float>(y) * gridEdge + 0.3f;
  return {worldX, worldY};
}

// Places a dungeon cell so that the map has equal room above and below. With world edges at 6 and
// -4 and maxY = 10 the map is 6 high: row 0 lies at 4 and row 10 at -2, with 2 units left on both
// sides.
Vector2 LevelControl::CalculateGridPos2(int x, int y, int maxX, int maxY) const {
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  auto [top, bottom] = GetBattleFormBlankPosition();
  // Without a camera the pixel heights are used as they are, which keeps the method from failing
  // but gives no world position.
  const float topW = camera ? camera->ScreenToWorldPoint({0, top, 0}).y : top;
  const float bottomW = camera ? camera->ScreenToWorldPoint({0, bottom, 0}).y : bottom;
  const float worldX = BattleGrid::ColumnX(x, maxX);
  const float mapHeight = static_cast<float>(maxY) * gridEdge;
  const float worldY = mapHeight + (bottomW + (topW - bottomW - mapHeight) * 0.5f) - static_cast<float>(y) * gridEdge;
  return {worldX, worldY};
}

float LevelControl::GetDungeonLevelUnitPositionY() const {
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  auto [top, bottom] = GetBattleFormBlankPosition();
  const float middle = (top + bottom) * 0.5f;
  return camera ? camera->ScreenToWorldPoint({0, middle, 0.3f}).y : middle;
}

void LevelControl::ResetOurUnitPosition() {
  Camera* camera = cameraControl ? cameraControl->mainCamera() : Camera::main();
  auto [top, bottom] = GetBattleFormBlankPosition();
  // The line-up starts two world units above the bottom panel, and further rows go down from
  // there.
  const float baseY = (camera ? camera->ScreenToWorldPoint({0, bottom, 0}).y : bottom) + 2;
  const UnitMap& ours = levelBattlingData.dicOurUnits;
  const int n = static_cast<int>(ours.size());
  int i = 0;
  for (const auto& [id, unit] : ours) {
    // Slots are dealt in the order of dicOurUnits and depend on the number of units, so one unit
    // more or less can move the others.
    const Vector2 slot = BattleGrid::LineUpSlot(i++, n);
    // Half a cell is added to the column: slot (1, 1) lies at x = 0.9 and one cell of 0.6 below
    // baseY.
    unit->transform().SetPosition({(slot.x + 0.5f) * gridEdge, baseY - slot.y * gridEdge, 0});
  }
  // Positions were changed outside a physics step, so a snapshot from the same step would still
  // hold the old places.
  InvalidateUnitIndex();
}

void LevelControl::ResetDungeonLevelOutUnitPosition() {
  const float y = GetDungeonLevelUnitPositionY();
  // The small random x keeps units that share one height from being stacked on exactly the same
  // point.
  for (const auto& [id, unit] : levelBattlingData.dicOurUnits)
    unit->transform().SetPosition({RandomUtility::RandomFloat(-0.05f, 0.05f), y, 0});
  InvalidateUnitIndex();
}

}  // namespace Corvel
