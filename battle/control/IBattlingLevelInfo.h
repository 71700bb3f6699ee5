// IBattlingLevelInfo: what the battle controller needs of the battling HUD after a level switch:
// refresh its level info from a UIBattlingParam. The HUD form implements it; the controller
// reaches the open HUD through the form framework and calls it.
#pragma once

namespace Corvel {

class UIBattlingParam;

class IBattlingLevelInfo {
 public:
  virtual ~IBattlingLevelInfo() = default;
  virtual void UpdateLevelInfo(UIBattlingParam* userData) = 0;
};

}  // namespace Corvel
