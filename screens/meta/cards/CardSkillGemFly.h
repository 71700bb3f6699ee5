// CardSkillGemFly: the gem counter fly of the card feature reward. The gems are granted first;
// the items-fly overlay then bursts `pieces` gem icons, and each icon that lands moves the main
// form's gem counter one step of ceil(amount / pieces) from the old balance towards the new one
// (ItemUIChangeEventArgs), the last step landing exactly on the balance.
#pragma once
#include <cstdint>
#include <vector>

namespace Corvel {

class CardSkillGemFly {
 public:
  struct Step {
    std::int64_t from = 0;
    std::int64_t to = 0;
    bool isLast = false;
  };

  // The counter steps the landings carry, in landing order.
  static std::vector<Step> Steps(std::int64_t amount, int pieces, std::int64_t balance);
  // Opens the items-fly overlay for `amount` gems already added to `balance`.
  static void Play(std::int64_t amount, int pieces, std::int64_t balance);
};

}  // namespace Corvel
