/*
 * Turns a reward text into its three numbers in one step, falling back to the all-zero reward.
 */
#include "data/modules/RewardTriple.h"

#include "data/modules/CompoundText.h"
#include "platform/core/Log.h"

namespace Corvel::Data {

RewardTriple RewardTriple::Parse(std::string_view text, std::string_view where) {
  auto parts = CompoundText::Split(text, '_');
  if (parts.size() >= 3) {
    auto kind = CompoundText::ParseInt(parts[0]);
    auto id = CompoundText::ParseInt(parts[1]);
    auto amount = CompoundText::ParseFloat(parts[2]);
    // One unparsable part rejects the whole text: "1_x_50" gives (0, 0, 0), never a half-filled
    // reward.
    if (kind && id && amount) return RewardTriple{*kind, *id, *amount};
  }
  Platform::Log::Error("{0}: reward '{1}' is not kind_id_amount; no reward is given.", where, text);
  return RewardTriple{};
}

}  // namespace Corvel::Data
