/*
 * Turns a tutorial step into analytics text by searching a small fixed table, with LogName
 * building on Of.
 */
#include "data/player/GuideStepName.h"

#include <array>
#include <string_view>
#include <utility>

namespace Corvel::Data {

namespace {

// A new GuideStep needs a row here and a larger array size, or its name comes out empty.
constexpr std::array<std::pair<GuideStep, std::string_view>, 7> kNames{{
    {GuideStep::Battle, "Battle"},
    {GuideStep::SummonUnit, "SummonUnit"},
    {GuideStep::UpgradeUnlock, "UpgradeUnlock"},
    {GuideStep::CardSkillUnlock, "CardSkillUnlock"},
    {GuideStep::UseCardSKill, "UseCardSKill"},
    {GuideStep::DungeonUnlock, "DungeonUnlock"},
    {GuideStep::ResearchShow, "ResearchShow"},
}};

}  // namespace

std::string GuideStepName::Of(GuideStep step) {
  for (const auto& [value, name] : kNames)
    if (value == step) return std::string(name);
  return {};
}

std::string GuideStepName::LogName(GuideStep step) {
  // A value without a row keeps its number: 9 gives "_9".
  return Of(step) + "_" + std::to_string(static_cast<int>(step));
}

}  // namespace Corvel::Data
