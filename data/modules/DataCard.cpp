/*
 * Keeps the card and card-level records from OnLoad to OnUnload, and computes a card's effect
 * value from its record. The frame helpers and the effect-to-card map are static and need no
 * loaded table; the helpers pair a sprite name chosen by quality with one shared atlas.
 */
#include "data/modules/DataCard.h"

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataCard, "Corvel.Data.DataCard")

namespace {
// Both sprite methods read this atlas, so each name the two Name methods return has to exist in
// it.
constexpr const char* kCardFrameAtlas = "Community";
}

const Platform::OrderedMap<EnumEffectType, EnumCard>& DataCard::EffectType2Card() {
  using E = EnumEffectType;
  using C = EnumCard;
  // The pairs can not be derived from the names: MaxHealth leads to Health, and BlockDamage to
  // Shield. An effect type missing here has no card to be found through this map.
  static const Platform::OrderedMap<EnumEffectType, EnumCard> map{
      {E::Attack, C::Power},
      {E::AttackSpeed, C::AttackSpeed},
      {E::MaxHealth, C::Health},
      {E::HealthRegen, C::HealthRegen},
      {E::AttackRange, C::Range},
      {E::AllMeat, C::Meat},
      {E::AllCoin, C::Coin},
      {E::CriticalChance, C::CriticalChance},
      {E::DefensePercentage, C::ExtraDefense},
      {E::BlockDamage, C::Shield},
      {E::FreeUpgrades, C::FreeUpgrades},
      {E::CriticalCoin, C::CriticalCoin},
      {E::Accelerator, C::Accelerator},
      {E::StunChance, C::StunChance},
      {E::Resurrection, C::Resurrection},
      {E::DeathRay, C::DeathRay},
      {E::SuperUnit, C::SuperUnit},
      {E::Inferno, C::Inferno},
      {E::HeroMode, C::HeroMode},
      {E::MaxUnit, C::MaxUnit},
  };
  return map;
}

std::string DataCard::CardQualityBgName(Quality quality) {
  switch (quality) {
    case Quality::Epic: return "ui_tcdk_5";
    case Quality::Rare: return "ui_tcdk_4";
    // Any other quality lands here, including a number outside the enum, since CardData::Rarity
    // casts its column without a check.
    default: return "ui_tcdk_2";
  }
}

std::string DataCard::CardQualityLevelBgName(Quality quality) {
  switch (quality) {
    case Quality::Epic: return "kpjm_dikuangbiaoti_shishi";
    case Quality::Rare: return "kpjm_dikuangbiaoti_xiyou";
    default: return "ui_dengji_diban";
  }
}

std::shared_ptr<Platform::Sprite> DataCard::CardQualityBg(Quality quality) {
  return SpriteLoadManage::Sprite(kCardFrameAtlas, CardQualityBgName(quality));
}

std::shared_ptr<Platform::Sprite> DataCard::CardQualityLevelBg(Quality quality) {
  return SpriteLoadManage::Sprite(kCardFrameAtlas, CardQualityLevelBgName(quality));
}

void DataCard::OnPreload() {
  // Each table is a request of its own, and the module is preload-ready only when both have
  // arrived.
  LoadDataTable("Card");
  LoadDataTable("CardLevel");
}

void DataCard::OnLoad() {
  dicCardData = BuildRowRecordMap<CardData>(GetLoadedDataTable<DRCard>("Card"), "Card");
  dicCardLevelData = BuildRowRecordMap<CardLevelData>(GetLoadedDataTable<DRCardLevel>("CardLevel"), "CardLevel");
}

void DataCard::OnUnload() {
  DestroyLoadedDataTable<DRCard>();
  DestroyLoadedDataTable<DRCardLevel>();
  dicCardData.clear();
  dicCardLevelData.clear();
}

float DataCard::GetCardEffectValue(int cardSkillId, int cardLevel) const {
  const CardData* card = GetCardData(cardSkillId);
  // Before OnLoad and after OnUnload the map is empty, so every id takes this path.
  if (card == nullptr) {
    Platform::Log::Error("错误的卡片ID{0}", cardSkillId);
    return 0.0f;
  }
  int level = cardLevel;
  // With a MaxLevel of 5, level 7 is counted as 5, and level 0 or -2 as 1.
  if (cardLevel > card->MaxLevel()) {
    Platform::Log::Error("错误的卡片等级{0}", cardLevel);
    level = card->MaxLevel();
  } else if (cardLevel <= 0) {
    Platform::Log::Error("错误的卡片等级{0}", cardLevel);
    level = 1;
  }
  // Level 1 is the base without growth: Base 10 and GrowthRate 2.5 give 10 at level 1 and 15 at
  // level 3.
  return card->Base() + card->GrowthRate() * static_cast<float>(level - 1);
}

}  // namespace Corvel::Data
