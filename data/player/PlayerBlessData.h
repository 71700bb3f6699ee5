// PlayerBlessData: the saved state of one bless: when it was last activated (Unix seconds,
// 0 = never), its level and experience, and whether a free activation is on offer; and the
// timing and levelling of a bless (PlayerBlessData.cpp).
#pragma once
#include <cstdint>

namespace Corvel::Data {

class PlayerBlessData {
 public:
  std::int64_t lastActiveTime = 0;
  int blessLevel = 1;
  int blessExp = 0;
  bool canFreeActive = false;

  // Config integer naming how many seconds one activation lasts.
  static constexpr const char* BlessTimeConfigName = "bless_time";

  // Running: "bless_time" >= now - lastActiveTime, in Unix seconds (the bound included).
  bool CheckIsBlessing() const;
  // Activates now and gains one experience.
  void ActiveBless();
  // Adds experience; reaching the level's EXP (below the table's highest level) gains one level
  // and spends that EXP. At the highest level the experience keeps growing.
  void AddBlessExp(int exp);

  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("lastActiveTime", self.lastActiveTime);
    visit("blessLevel", self.blessLevel);
    visit("blessExp", self.blessExp);
    visit("canFreeActive", self.canFreeActive);
  }
};

}  // namespace Corvel::Data
