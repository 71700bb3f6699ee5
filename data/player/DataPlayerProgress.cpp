// DataPlayer's effect layers for battle (workshop, cards, research, blesses) and the workshop and
// research progress they read.
#include "data/player/DataPlayer.h"

#include <algorithm>
#include <vector>

#include "data/modules/DataBless.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataLevel.h"
#include "data/modules/DataWorkshop.h"
#include "data/player/ContentModuleLookup.h"
#include "platform/core/Log.h"
#include "shell/util/NumericalValueUtility.h"

namespace Corvel::Data {

using Platform::Log;

namespace {

// A layer with an entry for every effect type of `effectToKey`: the entry of its key in `all`,
// or (0, Add) when `all` lacks the key.
template <typename Key>
EffectLayer LayerFrom(const Platform::OrderedMap<EnumEffectType, Key>& effectToKey,
                      const Platform::OrderedMap<Key, EffectEntry>& all) {
  EffectLayer layer;
  for (const auto& [effectType, key] : effectToKey) {
    auto it = all.find(key);
    // Missing keys are filled in, not skipped, so a card that is not equipped still has an entry
    // under its effect type.
    layer[effectType] = it == all.end() ? EffectEntry{} : it->second;
  }
  return layer;
}

}  // namespace

// Keyed by workshop upgrade, not by effect type; GetEffectsFromWorkshop does that translation.
// Upgrades at level 0 are included, with whatever value the formula gives for level 0.
DataPlayer::WorkshopEffects DataPlayer::GetAllWorkshopEffect() const {
  WorkshopEffects effects;
  const DataWorkshop* dataWorkshop = FindContentModule<DataWorkshop>("DataWorkshop", "GetAllWorkshopEffect");
  if (dataWorkshop == nullptr) return effects;
  for (const auto& [workshopId, level] : userData.workshopAttributeLevel) {
    const WorkshopData* workshop = dataWorkshop->GetWorkshopData(workshopId);
    if (workshop == nullptr) {
      Log::Error("GetAllWorkshopEffect: workshop upgrade {0} has no Workshop row; it is skipped.", workshopId);
      continue;
    }
    effects[static_cast<EnumWorkshop>(workshopId)] = {NumericalValueUtility::WorkShopEffectValue(*workshop, level),
                                                      static_cast<EnumEffectCalculateType>(workshop->CalcuType())};
  }
  return effects;
}

// The mapping decides what the layer holds: an upgrade it does not name is dropped, and a type
// whose upgrade is missing gets (0, Add).
EffectLayer DataPlayer::GetEffectsFromWorkshop() const {
  return LayerFrom(DataWorkshop::EffectType2Workshop(), GetAllWorkshopEffect());
}

// Joins three sources: the slot says which card is in use, the collection gives its level, and the
// Card row gives the way it is calculated. A card missing from either of the last two is logged
// and left out, and GetEffectsFromCard then fills its type with (0, Add).
DataPlayer::CardSkillEffects DataPlayer::GetAllCardSkillEffect() const {
  CardSkillEffects effects;
  const DataCard* dataCard = FindContentModule<DataCard>("DataCard", "GetAllCardSkillEffect");
  if (dataCard == nullptr) return effects;
  for (const CardSkillSlot& slot : userData.cardSkillSlots) {
    // Collected cards that are not equipped have no effect in battle.
    if (slot.skillSlotState != SkillSlotState::Equipped) continue;
    const int cardId = static_cast<int>(slot.equippedSkill);
    auto collected = userData.CollectedCardSkills.find(cardId);
    if (collected == userData.CollectedCardSkills.end()) {
      Log::Error("GetAllCardSkillEffect: equipped card {0} is not in the collection; it is skipped.", cardId);
      continue;
    }
    const CardData* card = dataCard->GetCardData(cardId);
    if (card == nullptr) {
      Log::Error("GetAllCardSkillEffect: equipped card {0} has no Card row; it is skipped.", cardId);
      continue;
    }
    effects[slot.equippedSkill] = {dataCard->GetCardEffectValue(cardId, collected->second.Item2), card->CalcuType()};
  }
  return effects;
}

EffectLayer DataPlayer::GetEffectsFromCard() const {
  return LayerFrom(DataCard::EffectType2Card(), GetAllCardSkillEffect());
}

// Linear growth that starts at Base on level 1. With Base 10 and GrowthRate 2, level 1 gives 10
// and level 4 gives 10 + 2 * 3 = 16.
float DataPlayer::GetUnitAttrBounds(int researchId, int level, const DataLevel* dataLevel) const {
  // Level 0 needs its own case, since the formula would give Base minus one growth step. It comes
  // before the null check, so level 0 logs no error even without level data.
  if (level == 0) return 0.0f;
  if (dataLevel == nullptr) {
    Log::Error("GetUnitAttrBounds: no level data for research {0}; the value is 0.", researchId);
    return 0.0f;
  }
  const ResearchData* research = dataLevel->GetResearchData(researchId);
  if (research == nullptr) {
    Log::Error("GetUnitAttrBounds: research {0} has no Research row; the value is 0.", researchId);
    return 0.0f;
  }
  return research->Base() + research->GrowthRate() * static_cast<float>(level - 1);
}

// Values of the unlocked researches, grouped by unit. The unlocked flag comes from unitUpgradeDic
// and the level from unitLevelDic, so an unlocked research needs an entry in both or it is logged
// and skipped.
Platform::OrderedMap<int, DataPlayer::ResearchEffects> DataPlayer::GetUnitUpgradeAttrBounds() const {
  Platform::OrderedMap<int, ResearchEffects> units;
  const DataLevel* dataLevel = FindContentModule<DataLevel>("DataLevel", "GetUnitUpgradeAttrBounds");
  if (dataLevel == nullptr) return units;

  // The table has rows per research, so a unit can occur many times. Collecting distinct ids first
  // means each unit is handled, and a missing one logged, once; the ids keep the order of the
  // table.
  std::vector<int> unitIds;
  for (const ResearchData* research : dataLevel->GetAllResearchData())
    if (std::find(unitIds.begin(), unitIds.end(), research->UnitId()) == unitIds.end())
      unitIds.push_back(research->UnitId());

  for (int unitId : unitIds) {
    auto researches = userData.unitUpgradeDic.find(unitId);
    if (researches == userData.unitUpgradeDic.end()) {
      Log::Error("GetUnitUpgradeAttrBounds: unit {0} has no research map; it is skipped.", unitId);
      continue;
    }
    for (const auto& [researchId, unlocked] : researches->second) {
      if (!unlocked) continue;
      auto level = userData.unitLevelDic.find(researchId);
      if (level == userData.unitLevelDic.end()) {
        Log::Error("GetUnitUpgradeAttrBounds: unlocked research {0} has no level; it is skipped.", researchId);
        continue;
      }
      // Looked up here although GetUnitAttrBounds does it too: the row is needed for CalcuType,
      // and a missing row must leave the research out, not enter it with value 0.
      const ResearchData* research = dataLevel->GetResearchData(researchId);
      if (research == nullptr) {
        Log::Error("GetUnitUpgradeAttrBounds: research {0} has no Research row; it is skipped.", researchId);
        continue;
      }
      // The outer operator[] creates the unit on its first valid research, so a unit with none
      // unlocked is absent from the result.
      units[unitId][static_cast<EnumResearch>(researchId)] = {
          GetUnitAttrBounds(researchId, level->second, dataLevel),
          static_cast<EnumEffectCalculateType>(research->CalcuType())};
    }
  }
  return units;
}

// Unlike the workshop and card layers, this one maps from research to effect and fills no gaps: a
// layer holds just the types of unlocked researches, and a unit without any has no layer. Readers
// must allow for missing entries.
Platform::OrderedMap<int, EffectLayer> DataPlayer::GetEffectsFromResearch() const {
  Platform::OrderedMap<int, EffectLayer> layers;
  const auto& researchToEffect = DataLevel::Research2EffectType();
  for (const auto& [unitId, researches] : GetUnitUpgradeAttrBounds()) {
    EffectLayer layer;
    for (const auto& [research, entry] : researches) {
      auto effectType = researchToEffect.find(research);
      // A research without an effect type is dropped without a log line. If two researches of a
      // unit map to one type, the later one replaces the earlier.
      if (effectType != researchToEffect.end()) layer[effectType->second] = entry;
    }
    layers[unitId] = std::move(layer);
  }
  return layers;
}

// Only running blesses add an entry. A bless that is not running leaves its effect type out of the
// layer, with no (0, Add) in its place.
EffectLayer DataPlayer::GetEffectsFromBless() const {
  EffectLayer layer;
  const DataBless* dataBless = FindContentModule<DataBless>("DataBless", "GetEffectsFromBless");
  if (dataBless == nullptr) return layer;
  const auto& blessToEffect = DataBless::Bless2EffectType();
  for (const auto& [blessType, bless] : userData.blessDic) {
    if (!bless.CheckIsBlessing()) continue;
    auto effectType = blessToEffect.find(blessType);
    if (effectType == blessToEffect.end()) {
      Log::Error("GetEffectsFromBless: bless {0} raises no effect; it is skipped.", static_cast<int>(blessType));
      continue;
    }
    const BlessData* level = dataBless->GetBlessData(bless.blessLevel);
    if (level == nullptr) {
      Log::Error("GetEffectsFromBless: bless {0} level {1} has no Bless row; it is skipped.",
                 static_cast<int>(blessType), bless.blessLevel);
      continue;
    }
    // The row holds the extra share, so 1 is added to make it a factor: 0.5 becomes 1.5, and 0
    // becomes 1, which changes nothing when multiplied.
    layer[effectType->second] = {level->GetMultipleByType(blessType) + 1.0f, EnumEffectCalculateType::Multi};
  }
  return layer;
}

// Fills each map only while it is empty, so saved progress is never reset. It follows that a
// record with entries does not receive table rows added later; for groups, UnlockWorkshopGroup
// takes those in.
void DataPlayer::InitWorkshop() {
  const DataWorkshop* dataWorkshop = FindContentModule<DataWorkshop>("DataWorkshop", "InitWorkshop");
  if (dataWorkshop == nullptr) return;
  if (userData.workshopAttributeLevel.empty())
    for (const auto& [workshopId, workshop] : dataWorkshop->GetAllWorkshopData())
      userData.workshopAttributeLevel.emplace(workshopId, 0);
  // A group starts unlocked only if NeedGroup is -1 and Cost is 0. With NeedGroup -1 and a Cost of
  // 100 it starts locked.
  if (userData.workshopGroups.empty())
    for (const auto& [groupId, group] : dataWorkshop->GetAllWorkshopGroupData())
      userData.workshopGroups.emplace(groupId, group.NeedGroup() == -1 && group.Cost() == 0.0f);
}

// Raises the level by one. Price and maximum level are not checked here, so the caller has to
// settle both first.
void DataPlayer::UpgradeWorkshop(int workshopId) {
  auto level = userData.workshopAttributeLevel.find(workshopId);
  if (level == userData.workshopAttributeLevel.end()) {
    Log::Error("UpgradeWorkshop: workshop upgrade {0} is not in the record; nothing is upgraded.", workshopId);
    return;
  }
  level.value() += 1;
}

void DataPlayer::UnlockWorkshopGroup(int workshopGroupId) {
  // A group of the record, or a group of the table the record does not know yet, unlocks.
  if (!userData.workshopGroups.contains(workshopGroupId)) {
    const DataWorkshop* dataWorkshop = FindContentModule<DataWorkshop>("DataWorkshop", "UnlockWorkshopGroup");
    if (dataWorkshop == nullptr) return;
    // Keeps ids unknown to both record and table out of the save, because the operator[] below
    // would insert them.
    if (dataWorkshop->GetWorkshopGroupData(workshopGroupId) == nullptr) {
      Log::Error("UnlockWorkshopGroup: workshop group {0} has no WorkshopGroup row; nothing is unlocked.",
                 workshopGroupId);
      return;
    }
  }
  // Inserts a group that is new to the record or overwrites its flag. NeedGroup and Cost play no
  // part here; they are the caller's concern.
  userData.workshopGroups[workshopGroupId] = true;
}

// Walks the whole table on every call and adds missing researches as locked; try_emplace keeps
// flags that are already true. The unit maps made here are the ones GetUnitUpgradeAttrBounds looks
// for. Levels are not set, so unlocking a research must also give it an entry in unitLevelDic.
void DataPlayer::InitUnitUpgrade() {
  const DataLevel* dataLevel = FindContentModule<DataLevel>("DataLevel", "InitUnitUpgrade");
  if (dataLevel == nullptr) return;
  for (const ResearchData* research : dataLevel->GetAllResearchData())
    userData.unitUpgradeDic[research->UnitId()].try_emplace(research->Id(), false);
}

}  // namespace Corvel::Data
