// EnumRange: the values of the enumerations whose every value keys a map of the player record
// (a new record holds them all, and a loaded record is topped up with any it lacks). The values
// run without gaps from First to Last; extend Last here when an enumeration grows.
#pragma once
#include <vector>

#include "data/modules/EnumBlessType.h"
#include "data/modules/EnumFunction.h"
#include "data/modules/EnumWorkshop.h"
#include "data/player/GuideStep.h"

namespace Corvel::Data {

template <typename E>
struct EnumRange;

template <>
struct EnumRange<GuideStep> {
  static constexpr int First = 1, Last = 7;  // Battle .. ResearchShow
};
template <>
struct EnumRange<EnumFunction> {
  static constexpr int First = 0, Last = 8;  // None .. Bless
};
template <>
struct EnumRange<EnumWorkshop> {
  static constexpr int First = 0, Last = 26;  // None .. InterestPerLevel
};
template <>
struct EnumRange<EnumBlessType> {
  static constexpr int First = 1, Last = 3;  // Attack .. Income
};

// Every value of E in ascending order.
template <typename E>
std::vector<E> AllEnumValues() {
  std::vector<E> values;
  for (int v = EnumRange<E>::First; v <= EnumRange<E>::Last; ++v) values.push_back(static_cast<E>(v));
  return values;
}

}  // namespace Corvel::Data
