/*
 * Turns the packed text of two Card columns into numbers through CompoundText. A bad cooldown is
 * replaced as a whole, while a bad target part is dropped on its own.
 */
#include "data/modules/CardData.h"

#include "data/modules/CompoundText.h"
#include "platform/core/Log.h"

namespace Corvel::Data {

std::pair<int, int> CardData::CDValue() const {
  auto parts = CompoundText::Split(row().CDValue(), '_');
  if (parts.size() >= 2) {
    auto low = CompoundText::ParseInt(parts[0]);
    auto high = CompoundText::ParseInt(parts[1]);
    // Both halves must parse: "3_8" gives (3, 8), "3_x" falls through to the error. Parts after
    // the second are ignored.
    if (low && high) return {*low, *high};
  }
  Platform::Log::Error("Card {0}: CDValue '{1}' is not min_max; the cooldown is (0, 0).", Id(), row().CDValue());
  return {0, 0};
}

std::optional<std::vector<int>> CardData::CDTarget() const {
  std::vector<int> targets;
  for (std::string_view part : CompoundText::Split(row().CDTarget(), '|')) {
    if (auto id = CompoundText::ParseInt(part))
      targets.push_back(*id);
    else
      Platform::Log::Error("Card {0}: CDTarget part '{1}' of '{2}' is not a unit id; it is left out.", Id(), part,
                           row().CDTarget());
  }
  // The test runs on the parsed ids: "-1|5" stays [-1, 5], and text without a valid id gives an
  // empty list, not null.
  if (targets.size() == 1 && targets[0] == -1) return std::nullopt;
  return targets;
}

}  // namespace Corvel::Data
