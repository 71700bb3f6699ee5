// EnumSound: the sound ids; each value is a row id of the Sound table. The list below is the
// one source of the names, so tools and tests can walk every id.
#pragma once
#include <string_view>
#include <vector>

namespace Corvel {

#define CORVEL_ENUM_SOUND(X) \
  X(BGM, 2001)               \
  X(attack_1, 2002)          \
  X(attack_3, 2003)          \
  X(attack_7, 2004)          \
  X(attack_5, 2005)          \
  X(attack_6, 2006)          \
  X(attack_4, 2007)          \
  X(attack_2, 2008)          \
  X(healer, 2009)            \
  X(Boss_1, 2010)            \
  X(Boss_2_2, 2011)          \
  X(Boss_4, 2012)            \
  X(Boss_6_2, 2013)          \
  X(Boss_7, 2014)            \
  X(attack_fire, 2015)       \
  X(attack_shoot, 2016)      \
  X(attack_throw, 2017)      \
  X(Boss_2_1, 2018)          \
  X(Boss_3, 2019)            \
  X(Boss_5_1, 2020)          \
  X(Boss_6_1, 2021)          \
  X(Enemy_death, 2022)       \
  X(button, 2023)            \
  X(NewCard, 2024)           \
  X(GetCard, 2025)           \
  X(Levelup_1, 2026)         \
  X(Levelup_2, 2027)         \
  X(WarDrum, 2028)           \
  X(GetCoin, 2029)           \
  X(Award_appear, 2030)      \
  X(CountDown, 2031)         \
  X(Warning, 2032)           \
  X(DeathRay, 2033)          \
  X(Inferno_1, 2034)         \
  X(Inferno_2, 2035)         \
  X(Revive, 2036)            \
  X(LuckyWheel, 2037)        \
  X(LuckyWheel_get, 2038)

#define CORVEL_ENUM_SOUND_VALUE(name, value) name = value,
enum class EnumSound : int { None = 0, CORVEL_ENUM_SOUND(CORVEL_ENUM_SOUND_VALUE) };
#undef CORVEL_ENUM_SOUND_VALUE

struct EnumSoundName {
  EnumSound value;
  std::string_view name;
};

// Every id but None, in declaration order.
inline const std::vector<EnumSoundName>& AllEnumSounds() {
#define CORVEL_ENUM_SOUND_ENTRY(name, value) {EnumSound::name, #name},
  static const std::vector<EnumSoundName> all{CORVEL_ENUM_SOUND(CORVEL_ENUM_SOUND_ENTRY)};
#undef CORVEL_ENUM_SOUND_ENTRY
  return all;
}

}  // namespace Corvel
