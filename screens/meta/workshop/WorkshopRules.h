// WorkshopRules: the workshop page's decisions, apart from its widgets: what an attribute's value
// reads, what its next level costs and whether the player can pay it, which button a row offers,
// and which groups of a category show before the first locked one.
#pragma once
#include <string>
#include <vector>

#include "data/modules/DataWorkshop.h"
#include "data/player/UserData.h"
#include "platform/core/BigInteger.h"
#include "shell/util/BIorF.h"

namespace Corvel {

class WorkshopRules {
 public:
  // The attribute's stored level; 0 (logged) when the record lacks it.
  static int Level(const Data::UserData& user, int workshopId);
  static bool IsMaxLevel(const Data::WorkshopData& row, int level) { return level >= row.ValueMaxLevel(); }
  // The coins of the next level (level + 1), at the maximum level too.
  static Platform::BigInteger NextLevelPrice(const Data::WorkshopData& row, int level);
  // Whole parts compared.
  static bool CanPay(const BIorF& balance, const Platform::BigInteger& price) { return balance.bi >= price; }
  // The effect of `level` printed by the row's ValueFraction: 2 "0.##", 0 "0", any other the
  // float's general text; then placed in the row's ValueFormat.
  static std::string ValueNumber(const Data::WorkshopData& row, float value);
  static std::string ValueText(const Data::WorkshopData& row, int level);

  // A row offers its video button while the next level can not be paid, the attribute's video
  // level is still there and the attribute is below its maximum; else the coin button.
  static bool OffersVideo(bool affordable, bool videoAvailable, bool isMaxLevel) {
    return !affordable && videoAvailable && !isMaxLevel;
  }
  // CanAdUpgradeAttrDic of the attribute; false when the record lacks it.
  static bool VideoAvailable(const Data::UserData& user, int workshopId);

  struct CategoryView {
    // The unlocked groups of the category, in chain order.
    std::vector<const Data::WorkshopGroupData*> shown;
    // The first locked group, or null when every group is unlocked.
    const Data::WorkshopGroupData* firstLocked = nullptr;
  };
  // Walks the category's chain from its group with NeedGroup -1; a chain that comes back to a
  // group already walked is logged and cut there.
  static CategoryView ViewCategory(const Data::DataWorkshop& workshop, const Data::UserData& user, int category);
  // Whole part of the balance against the whole part of the group's cost.
  static bool CanUnlock(const BIorF& balance, const Data::WorkshopGroupData& group);
  static Platform::BigInteger GroupCost(const Data::WorkshopGroupData& group);
};

}  // namespace Corvel
