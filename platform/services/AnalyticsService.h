// AnalyticsService: our stand-in for the analytics SDK. It takes the four kinds of event the game
// sends (progression, resource, design, ad), writes each as one JSON line appended to a local file and
// logs it, so a run's analytics can be read back by tests and people.
//
// The file is "analytics.jsonl" in the engine's user dir, or the path given to SetFilePath; with
// neither (no engine, or an engine without a user dir) events are only logged. One line per event:
//   {"seq":1,"utc":"2024-05-01T10:00:00.0000000Z","kind":"design","eventId":"PassTask:3","value":1.0}
//   {"seq":2,...,"kind":"resource","flowType":"Sink","currency":"Gem","amount":50.0,"itemType":"Card","itemId":"Draw"}
//   {"seq":3,...,"kind":"progression","status":"Start","progression01":"MainLine","progression02":"Episode_1","progression03":"Level_2"}
//   {"seq":4,...,"kind":"ad","action":"FailedShow","adType":"RewardedVideo","network":"applovin","placement":"DoubleCoin","error":"Unknown"}
//   ("error" only for a failure)
// Events sent before Initialize are held and written, in order, when it runs (as an SDK queues
// them until it is up). A file that cannot be opened or written is reported once in the log; the
// events keep being logged. Main thread only.
#pragma once
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/AnalyticsAdAction.h"
#include "platform/services/AnalyticsAdError.h"
#include "platform/services/AnalyticsAdType.h"
#include "platform/services/AnalyticsProgressionStatus.h"
#include "platform/services/AnalyticsResourceFlowType.h"

namespace Corvel::Platform {

class AnalyticsService {
 public:
  static constexpr const char* DefaultFileName = "analytics.jsonl";

  AnalyticsService() = default;
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Where the lines go, for the lines written after it. Empty before Initialize: the user-dir
  // default; empty after it: lines are only logged.
  void SetFilePath(std::string path);
  // Resolves the file and writes the held events. Calling it again does nothing.
  void Initialize();
  bool IsInitialized() const { return initialized_; }
  // The file the lines go to; empty when they are only logged.
  const std::string& FilePath() const { return filePath_; }

  void AddProgressionEvent(AnalyticsProgressionStatus status, std::string_view progression01,
                           std::string_view progression02, std::string_view progression03);
  void AddResourceEvent(AnalyticsResourceFlowType flowType, std::string_view currency, float amount,
                        std::string_view itemType, std::string_view itemId);
  void AddDesignEvent(std::string_view eventId, float value);
  void AddAdEvent(AnalyticsAdAction action, AnalyticsAdType adType, std::string_view network, std::string_view placement,
                  AnalyticsAdError error = AnalyticsAdError::None);

  // Events taken so far, held ones included.
  int EventCount() const { return sequence_; }

  static const char* StatusName(AnalyticsProgressionStatus status);
  static const char* FlowTypeName(AnalyticsResourceFlowType flowType);
  static const char* AdActionName(AnalyticsAdAction action);
  static const char* AdTypeName(AnalyticsAdType adType);

 private:
  void Send(Json event);
  void Write(const std::string& line);
  bool OpenFile();

  bool initialized_ = false;
  bool fileFailed_ = false;  // reported once; later lines are only logged
  int sequence_ = 0;
  std::string requestedPath_;
  std::string filePath_;
  std::ofstream file_;
  std::vector<std::string> heldLines_;
};

}  // namespace Corvel::Platform
