/*
 * Turns each event into a JSON object that Send numbers, stamps, logs and either holds or passes
 * to Write. Initialize settles the path and empties the held lines through that same Write. The
 * file is opened at the first line written, and fileFailed_ stops further attempts after an error
 * until SetFilePath names a file again.
 */
#include "platform/services/AnalyticsService.h"

#include <filesystem>

#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace Corvel::Platform {

// Before Initialize the path is just remembered. Afterwards the old file is closed and the failure
// mark cleared, so the next line opens the new path and a file that failed earlier gets another
// try.
void AnalyticsService::SetFilePath(std::string path) {
  requestedPath_ = std::move(path);
  if (!initialized_) return;
  file_.close();
  fileFailed_ = false;
  filePath_ = requestedPath_;
}

void AnalyticsService::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  filePath_ = requestedPath_;
  // An explicit path wins; the engine's user folder is asked only when none was given.
  if (filePath_.empty()) {
    const Engine* engine = Engine::Current();
    if (engine != nullptr && !engine->options().userDir.empty())
      filePath_ = (std::filesystem::path(engine->options().userDir) / DefaultFileName).string();
  }
  if (filePath_.empty()) Log::Info("Analytics: no user folder; events are only logged.");
  // The held lines were logged when they were sent, so here they go to the file alone. Without a
  // path Write drops them.
  std::vector<std::string> held = std::move(heldLines_);
  heldLines_.clear();
  for (const std::string& line : held) Write(line);
}

const char* AnalyticsService::StatusName(AnalyticsProgressionStatus status) {
  return status == AnalyticsProgressionStatus::Start ? "Start" : "Complete";
}

const char* AnalyticsService::FlowTypeName(AnalyticsResourceFlowType flowType) {
  return flowType == AnalyticsResourceFlowType::Source ? "Source" : "Sink";
}

void AnalyticsService::AddProgressionEvent(AnalyticsProgressionStatus status, std::string_view progression01,
                                           std::string_view progression02, std::string_view progression03) {
  Send(Json{{"kind", "progression"},
            {"status", StatusName(status)},
            {"progression01", progression01},
            {"progression02", progression02},
            {"progression03", progression03}});
}

void AnalyticsService::AddResourceEvent(AnalyticsResourceFlowType flowType, std::string_view currency, float amount,
                                        std::string_view itemType, std::string_view itemId) {
  Send(Json{{"kind", "resource"},
            {"flowType", FlowTypeName(flowType)},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void AnalyticsService::AddDesignEvent(std::string_view eventId, float value) {
  Send(Json{{"kind", "design"}, {"eventId", eventId}, {"value", value}});
}

const char* AnalyticsService::AdActionName(AnalyticsAdAction action) {
  switch (action) {
    case AnalyticsAdAction::Clicked: return "Clicked";
    case AnalyticsAdAction::Show: return "Show";
    case AnalyticsAdAction::FailedShow: return "FailedShow";
    case AnalyticsAdAction::RewardReceived: return "RewardReceived";
    case AnalyticsAdAction::Loaded: return "Loaded";
    case AnalyticsAdAction::Undefined: return "Undefined";
  }
  // Reached just for a number cast to the enum that matches none of its values.
  return "Undefined";
}

const char* AnalyticsService::AdTypeName(AnalyticsAdType adType) {
  switch (adType) {
    case AnalyticsAdType::RewardedVideo: return "RewardedVideo";
    case AnalyticsAdType::Interstitial: return "Interstitial";
    case AnalyticsAdType::Banner: return "Banner";
  }
  return "RewardedVideo";
}

void AnalyticsService::AddAdEvent(AnalyticsAdAction action, AnalyticsAdType adType, std::string_view network,
                                  std::string_view placement, AnalyticsAdError error) {
  Json event{{"kind", "ad"},
             {"action", AdActionName(action)},
             {"adType", AdTypeName(adType)},
             {"network", network},
             {"placement", placement}};
  // The key is left out entirely when there was no error, so readers can test for its presence.
  if (error != AnalyticsAdError::None) event["error"] = "Unknown";
  Send(std::move(event));
}

// The number and the time are taken here, not when the line is written, so held events keep the
// order and moment of their sending. The event's own keys are added after them; an event key named
// seq or utc would replace the stamped value. Line breaks inside texts are escaped by the dump,
// which keeps one event on one line.
void AnalyticsService::Send(Json event) {
  Json line{{"seq", ++sequence_}, {"utc", DateTime::UtcNow().ToIsoString()}};
  for (auto& [key, value] : event.items()) line[key] = std::move(value);
  // Texts come from callers; broken UTF-8 becomes U+FFFD rather than losing the event.
  std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
  Log::Info("Analytics event {0}", text);
  if (!initialized_) {
    heldLines_.push_back(std::move(text));
    return;
  }
  Write(text);
}

void AnalyticsService::Write(const std::string& line) {
  if (filePath_.empty() || fileFailed_) return;
  if (!file_.is_open() && !OpenFile()) return;
  file_ << line << '\n';
  // Flushed per line, so a line does not linger in the stream's buffer and a write error shows in
  // the check that follows.
  file_.flush();
  if (!file_) {
    fileFailed_ = true;
    file_.close();
    Log::Error("Analytics: cannot write to '{0}'; events are only logged from now on.", filePath_);
  }
}

// Appending keeps the lines of earlier runs, while the sequence starts at 1 again with each new
// service, so seq is not unique within a file. Binary mode keeps the line ends as a bare newline.
bool AnalyticsService::OpenFile() {
  const std::filesystem::path folder = std::filesystem::path(filePath_).parent_path();
  // Not examined: if the folder could not be made, the open below fails and reports it.
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  file_.open(filePath_, std::ios::out | std::ios::app | std::ios::binary);
  if (file_.is_open()) return true;
  fileFailed_ = true;
  Log::Error("Analytics: cannot open '{0}'; events are only logged from now on.", filePath_);
  return false;
}

}  // namespace Corvel::Platform
