// InBattleUpgradeRules: the numbers of the in-battle upgrades. Each unit kind's cell offers four
// upgrades paid in food; the price of the next one is 25^(n-1) x k x g^(t-f) and its value
// grows by a factor per upgrade, where n is the kind's place in the run's unlock order, t the
// upgrades of that kind bought and f how many of those were free. New kinds cost
// 250 x 10^(kinds unlocked) food. All in single precision, as the game computes them; a price
// past the float range is infinite, and an infinite price is never affordable.
#pragma once
#include <array>

#include "data/player/DailyTaskType.h"
#include "shell/events/AttrUpgradeType.h"

namespace Corvel {

class InBattleUpgradeRules {
 public:
  struct Kind {
    AttrUpgradeType type;
    const char* buttonName;  // the button's child name in a cell
    const char* valuePath;   // the value text under the cell
    const char* pricePath;   // the price text under the cell
    float priceFactor;       // k
    float priceGrowth;       // g
    float valueGrowth;       // per upgrade (1 for Unit: its value counts units)
    Data::DailyTaskType task;
  };

  static const std::array<Kind, 4>& Kinds();
  // Null for a type outside the four.
  static const Kind* Find(AttrUpgradeType type);

  // The price of the next upgrade; 0 for a type outside the four.
  static float Price(AttrUpgradeType type, int unlockOrder, int bought, int free);
  // The value after `bought` upgrades: units t + 1, Power 10^(n-1) x 1.22^t, Health
  // 10^(n-1) x 1.18^t, AtkSpeed 1.05^t; 0 for a type outside the four.
  static float Value(AttrUpgradeType type, int unlockOrder, int bought);
  // Food asked for the next unit kind when `unlockedKinds` are unlocked.
  static float UnlockPrice(int unlockedKinds);
  // Food affords a price when it is not below it (the unlock button asks for more: above it).
  static bool Affords(float food, float price);
};

}  // namespace Corvel
