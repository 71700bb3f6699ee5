/*
 * Brings an attribution record and a listener together, whichever comes first, with hasCall shared
 * by the three paths that can call the listener.
 */
#include "services/sdk/AttributionHelper.h"

#include <algorithm>
#include <cctype>

#include "platform/core/JsonRecord.h"
#include "platform/core/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace VantorSDKNS {

using Corvel::Platform::Log;
using Corvel::Platform::PlayerPrefs;

AttributionHelper& AttributionHelper::instance() {
  static AttributionHelper helper;
  return helper;
}

// Assigns over the single object, so references to it stay valid while its record, listener and
// hasCall are reset.
void AttributionHelper::ResetForNewRun() { instance() = AttributionHelper(); }

void AttributionHelper::SetAttributionInfo(const AttributionInfo& record) {
  info = record;
  if (attributionInfoDelegate && !hasCall) {
    // Set before the call, so a listener that calls back into the helper isn't called again.
    hasCall = true;
    attributionInfoDelegate(*info);
  }
}

void AttributionHelper::SetAttributionInfoListener(Listener listener) {
  attributionInfoDelegate = std::move(listener);
  if (attributionInfoDelegate && info && !hasCall) {
    hasCall = true;
    attributionInfoDelegate(*info);
  }
}

// Uses only the record in memory; the stored preferences aren't read here.
void AttributionHelper::CallOnce() {
  if (!attributionInfoDelegate || hasCall) return;
  hasCall = true;
  // With nothing stored the listener hears an empty record.
  attributionInfoDelegate(info.value_or(AttributionInfo{}));
}

std::optional<AttributionInfo> AttributionHelper::GetAttributionInfo() {
  if (info) return info;
  PlayerPrefs& prefs = PlayerPrefs::Current();
  if (!prefs.HasKey(PrefsKey)) return std::nullopt;
  const std::string text = prefs.GetString(PrefsKey);
  // Also true for an empty string, so blank text counts as no record and logs no error.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); })) return std::nullopt;
  AttributionInfo stored;
  if (!Corvel::Platform::JsonRecord::FromJson(text, stored)) {
    Log::Error("AttributionHelper: the stored attribution is not a JSON object; it is ignored.");
    return std::nullopt;
  }
  // Kept, so later calls skip the preferences and a listener set afterwards receives it at once if
  // none was called yet.
  info = stored;
  return info;
}

}  // namespace VantorSDKNS
