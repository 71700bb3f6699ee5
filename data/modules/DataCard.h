// DataCard: the card skills and the copies needed per card level (Card and CardLevel tables),
// the card frames by quality, and the static map from an effect type to the card that
// carries it.
#pragma once
#include <memory>
#include <string>

#include "data/modules/CardData.h"
#include "data/modules/CardLevelData.h"
#include "data/modules/DataBase.h"
#include "data/modules/EnumCard.h"
#include "data/modules/EnumEffectType.h"
#include "data/modules/Quality.h"
#include "data/modules/RowRecordMap.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Platform {
class Sprite;
}

namespace Corvel::Data {

class DataCard : public DataBase {
 public:
  // The 20 effect types a card carries and their cards; never changes.
  static const Platform::OrderedMap<EnumEffectType, EnumCard>& EffectType2Card();

  // The card frame and the level-label background, from the atlas "Community" (null while
  // the atlas is not cached); the Name forms give the sprite names.
  static std::shared_ptr<Platform::Sprite> CardQualityBg(Quality quality);
  static std::shared_ptr<Platform::Sprite> CardQualityLevelBg(Quality quality);
  static std::string CardQualityBgName(Quality quality);
  static std::string CardQualityLevelBgName(Quality quality);

  // Null when absent.
  const CardData* GetCardData(int id) const { return FindRecord(dicCardData, id); }
  const CardLevelData* GetCardLevelData(int level) const { return FindRecord(dicCardLevelData, level); }
  const RowRecordMap<CardData>& GetAllCardData() const { return dicCardData; }

  // Base + GrowthRate x (level - 1). An unknown card logs "错误的卡片ID{0}" and gives 0; a
  // level above the card's MaxLevel or below 1 logs "错误的卡片等级{0}" and is clamped.
  float GetCardEffectValue(int cardSkillId, int cardLevel) const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<CardData> dicCardData;
  RowRecordMap<CardLevelData> dicCardLevelData;
};

}  // namespace Corvel::Data
