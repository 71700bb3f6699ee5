// AttributionHelper: keeps the current attribution record and calls the attribution listener
// at most once per run, with the first record that is both present and listened to. Asked for
// the record before any arrived, it reads the JSON text stored in the player preferences.
#pragma once
#include <functional>
#include <optional>

#include "services/sdk/AttributionInfo.h"

namespace VantorSDKNS {

class AttributionHelper {
 public:
  using Listener = std::function<void(const AttributionInfo&)>;
  static constexpr const char* PrefsKey = "myyyqp_itayc_cwjl_xp";

  static AttributionHelper& instance();
  static AttributionHelper& GetInstance() { return instance(); }
  // A fresh helper for a new run in the same process.
  static void ResetForNewRun();

  void SetAttributionInfo(const AttributionInfo& record);
  void SetAttributionInfoListener(Listener listener);
  void CallOnce();
  std::optional<AttributionInfo> GetAttributionInfo();

  std::optional<AttributionInfo> info;
  Listener attributionInfoDelegate;
  bool hasCall = false;
};

}  // namespace VantorSDKNS
