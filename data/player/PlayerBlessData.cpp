/*
 * Runs one bless on its saved fields: activation restarts the timer and adds one experience, which
 * the Bless table's rows turn into levels.
 */
#include "data/player/PlayerBlessData.h"

#include "data/modules/DataBless.h"
#include "data/player/ContentModuleLookup.h"
#include "platform/core/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "shell/util/TimeUtility.h"

namespace Corvel::Data {

using Platform::Log;

bool PlayerBlessData::CheckIsBlessing() const {
  if (GameEntry::Config == nullptr) {
    Log::Error("CheckIsBlessing: no config component; the bless counts as not running.");
    return false;
  }
  const std::int64_t blessTime = GameEntry::Config->GetInt(BlessTimeConfigName);
  // With lastActiveTime 0 the elapsed time is the whole current timestamp, far beyond any ordinary
  // duration.
  return blessTime >= TimeUtility::GetCurrentLocalTimeStamp() - lastActiveTime;
}

void PlayerBlessData::ActiveBless() {
  lastActiveTime = TimeUtility::GetCurrentLocalTimeStamp();
  AddBlessExp(1);
}

void PlayerBlessData::AddBlessExp(int exp) {
  // Added before the lookups, so the experience is kept even when the table or row is missing.
  blessExp += exp;
  const DataBless* dataBless = FindContentModule<DataBless>("DataBless", "AddBlessExp");
  if (dataBless == nullptr) return;
  const BlessData* level = dataBless->GetBlessData(blessLevel);
  if (level == nullptr) {
    Log::Error("AddBlessExp: bless level {0} has no Bless row; the level stays.", blessLevel);
    return;
  }
  // At most one level per call: with EXP 10, going from 0 to 25 leaves 15.
  if (blessExp >= level->EXP() && blessLevel < dataBless->GetMaxLevel()) {
    ++blessLevel;
    blessExp -= level->EXP();
  }
}

}  // namespace Corvel::Data
