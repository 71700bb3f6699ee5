/*
 * Builds a new-player record, fills the gaps in a stored one, converts records to and from JSON
 * and draws user identifiers. Construction and top-up share one helper that inserts only absent
 * keys, so values already in a record survive. Writing JSON goes through text, which is then
 * parsed into the JSON value.
 */
#include "data/player/UserData.h"

#include <fmt/format.h>

#include <random>

#include "data/player/EnumRange.h"
#include "data/player/RecordCodec.h"
#include "platform/core/JsonText.h"

namespace Corvel::Data {
namespace {

// Adds every value of E that `map` lacks with `value`; returns how many were added.
template <typename E, typename V>
int AddEveryValue(Platform::OrderedMap<E, V>& map, const V& value) {
  int added = 0;
  // try_emplace leaves an existing entry as it is, and new keys go behind the stored ones, so a
  // topped-up map may be ordered differently from a fresh one.
  for (E key : AllEnumValues<E>())
    if (map.try_emplace(key, value).second) ++added;
  return added;
}

}  // namespace

UserData::UserData(int level) : userID(NewUserId()), level(level), lastLoginTime(DateTime::Now()) {
  const DateTime minimum = DateTime::MinValue();
  shopCountAndTime.emplace(EnumShop::Gems20, ViewAdFree(2, minimum, 1, minimum));
  shopCountAndTime.emplace(EnumShop::AdTicket1, ViewAdFree(0, minimum, 1, minimum));
  shopCountAndTime.emplace(EnumShop::AdCard, ViewAdFree(2, minimum, 0, minimum));
  cardSkillSlots.emplace_back(SkillSlotState::Free, EnumCard::None);
  cardSkillSlots.emplace_back(SkillSlotState::Lock, EnumCard::None);
  AddEveryValue(GuideInfo, false);
  AddEveryValue(unlockFunctionInfo, false);
  AddEveryValue(unlockRewardInfo, false);
  AddEveryValue(CanAdUpgradeAttrDic, true);
  sevenDaysRewardInfo.assign(SevenDays, ValueTuple<int, int>{0, 0});
  AddEveryValue(blessDic, PlayerBlessData());
}

std::vector<std::string> UserData::AddMissingEntries() {
  std::vector<std::string> added;
  const auto note = [&added](const char* field, int count) {
    if (count > 0) added.push_back(fmt::format("{0} +{1}", field, count));
  };
  note("GuideInfo", AddEveryValue(GuideInfo, false));
  note("unlockFunctionInfo", AddEveryValue(unlockFunctionInfo, false));
  note("unlockRewardInfo", AddEveryValue(unlockRewardInfo, false));
  note("CanAdUpgradeAttrDic", AddEveryValue(CanAdUpgradeAttrDic, true));
  note("blessDic", AddEveryValue(blessDic, PlayerBlessData()));
  // Taken before the resize, which would make it zero. Five stored days give 2, and two {0, 0}
  // days are appended; nine give -2, so the list is not cut and note reports nothing.
  const int missingDays = SevenDays - static_cast<int>(sevenDaysRewardInfo.size());
  if (missingDays > 0) sevenDaysRewardInfo.resize(SevenDays, ValueTuple<int, int>{0, 0});
  note("sevenDaysRewardInfo", missingDays);
  return added;
}

void to_json(nlohmann::ordered_json& json, const UserData& record) {
  std::string text;
  {
    Platform::JsonWriter out(text);
    RecordCodec::Write(out, record);
  }
  json = Platform::JsonText::Parse(text);
}

void from_json(const nlohmann::ordered_json& json, UserData& record) { RecordCodec::Read(json, record); }

std::string UserData::NewUserId() {
  // Its own generator, not the game's seeded source: drawing an identifier must not shift the
  // game's rolls, and identifiers of two records must differ even under the same seed.
  static std::mt19937_64 generator{[] {
    // Runs once, on the first call; later calls continue the same sequence.
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }()};
  std::uint64_t high = generator();
  std::uint64_t low = generator();
  high = (high & ~0xF000ull) | 0x4000ull;                         // version 4: random
  // The top two bits become 10, so the fourth group starts with 8, 9, a or b: a top byte of 0xFF
  // turns into 0xBF.
  low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);               // RFC 4122 variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                     low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace Corvel::Data
