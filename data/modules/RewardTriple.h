// RewardTriple: one reward as the tables write it, three parts joined by "_": kind, id and
// amount ("1_1001_50": kind 1 currency, id 1001 gems, 50 of them; kind 2 is copies of the
// card with that id).
#pragma once
#include <string_view>

namespace Corvel::Data {

struct RewardTriple {
  int kind = 0;
  int id = 0;
  float amount = 0.0f;

  // Parts after the third are not read. Text without three parsable parts logs an error
  // naming `where` (the table and row it came from) and gives the empty reward (0, 0, 0).
  static RewardTriple Parse(std::string_view text, std::string_view where);

  bool operator==(const RewardTriple&) const = default;
};

}  // namespace Corvel::Data
