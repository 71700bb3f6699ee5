/*
 * Works out what the workshop page shows and allows from the player's record and the workshop
 * tables, keeping no state of its own. Prices are whole numbers, compared with the whole part of
 * the balance.
 */
#include "screens/meta/workshop/WorkshopRules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/NumericalValueUtility.h"

namespace Corvel {

using Platform::BigInteger;
using Platform::Log;

int WorkshopRules::Level(const Data::UserData& user, int workshopId) {
  auto it = user.workshopAttributeLevel.find(workshopId);
  if (it == user.workshopAttributeLevel.end()) {
    Log::Error("Workshop attribute {0} has no stored level; showing level 0.", workshopId);
    return 0;
  }
  return it->second;
}

BigInteger WorkshopRules::NextLevelPrice(const Data::WorkshopData& row, int level) {
  // The cost is looked up by the level being bought: at level 4 this asks for the cost of level 5.
  return NumericalValueUtility::WorkshopAttrCost(row, level + 1);
}

std::string WorkshopRules::ValueNumber(const Data::WorkshopData& row, float value) {
  switch (row.ValueFraction()) {
    case 2:
      return IntStringUtility::FormatDecimals(value, 2);
    case 0:
      return IntStringUtility::FormatDecimals(value, 0);
    default:
      return BIorF::FloatText(value);
  }
}

std::string WorkshopRules::ValueText(const Data::WorkshopData& row, int level) {
  return row.ValueFormat(ValueNumber(row, NumericalValueUtility::WorkShopEffectValue(row, level)));
}

bool WorkshopRules::VideoAvailable(const Data::UserData& user, int workshopId) {
  auto it = user.CanAdUpgradeAttrDic.find(static_cast<Data::EnumWorkshop>(workshopId));
  return it != user.CanAdUpgradeAttrDic.end() && it->second;
}

WorkshopRules::CategoryView WorkshopRules::ViewCategory(const Data::DataWorkshop& workshop, const Data::UserData& user,
                                                        int category) {
  CategoryView view;
  const Data::WorkshopGroupData* group = workshop.GetWorkshopGroupData(category, -1);
  // Guards against endless walking: if group 1 leads to 2 and 2 back to 1, the walk stops with
  // both shown and firstLocked null.
  std::vector<int> walked;
  while (group != nullptr) {
    if (std::find(walked.begin(), walked.end(), group->Id()) != walked.end()) {
      Log::Error("Workshop groups of category {0} form a loop at group {1}; the chain stops there.", category,
                 group->Id());
      break;
    }
    walked.push_back(group->Id());
    auto unlocked = user.workshopGroups.find(group->Id());
    // A group with no entry counts as locked, the same as one stored as false.
    if (unlocked == user.workshopGroups.end() || !unlocked->second) {
      view.firstLocked = group;
      break;
    }
    view.shown.push_back(group);
    // The current id asks for the group that follows it; null ends the walk with every group
    // unlocked.
    group = workshop.GetWorkshopGroupData(category, group->Id());
  }
  return view;
}

BigInteger WorkshopRules::GroupCost(const Data::WorkshopGroupData& group) {
  // Clamped first, because NaN or infinity has no whole part to convert. The fraction is then
  // dropped, so a cost of 99.9 becomes 99 and a balance of exactly 99 unlocks the group.
  const float cost = NumericalValueUtility::ClampFinite(group.Cost(), "WorkshopGroup.Cost");
  return BigInteger(std::trunc(static_cast<double>(cost)));
}

bool WorkshopRules::CanUnlock(const BIorF& balance, const Data::WorkshopGroupData& group) {
  return balance.bi >= GroupCost(group);
}

}  // namespace Corvel
