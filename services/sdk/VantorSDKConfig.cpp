/*
 * Tries the candidate files one after another in a coroutine and gives the first text that passes
 * the check to the stored callback. GetConfig fills the callback slot before it starts Search, and
 * Search reads that slot when it ends, so a later call made meanwhile replaces the earlier
 * callback. Accept judges each text, and ForLog keeps the content out of the log.
 */
#include "services/sdk/VantorSDKConfig.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/StreamingAssetRequest.h"

namespace VantorSDKNS {

using Corvel::Platform::Log;
using Corvel::Platform::NextFrame;
using Corvel::Platform::Routine;
using Corvel::Platform::StreamingAssetRequest;

const std::vector<std::string> VantorSDKConfig::fileNames = {"VantorSDKConfig.txt", "VantorSDKConfig.json",
                                                             "VantorSDKConfig"};

namespace {

// The characters go through unsigned char because std::isspace is undefined for negative values,
// which bytes of UTF-8 text can be. An empty text counts as blank.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string Trim(const std::string& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

Routine Search() {
  co_await NextFrame{};
  std::string accepted;
  bool found = false;
  for (const std::string& name : VantorSDKConfig::fileNames) {
    const std::string path = (std::filesystem::path(StreamingAssetRequest::StreamingAssetsPath()) / name).string();
    Log::Info("filePath: {0}", path);
    auto request = StreamingAssetRequest::Get(path);
    while (!request->isDone()) co_await NextFrame{};
    if (!IsBlank(request->error())) continue;
    if (VantorSDKConfig::Accept(request->text(), accepted)) {
      found = true;
      break;
    }
  }
  // A blank file passes Accept and ends the loop, so the accepted text is checked once more here.
  if (!found || IsBlank(accepted)) {
    Log::Error("missing config file - VantorSDKConfig");
    co_return;
  }
  Log::Info("ConfigString: {0}", VantorSDKConfig::ForLog(accepted));
  Log::Info("config load finish and callback");
  if (VantorSDKConfig::configCallback) VantorSDKConfig::configCallback(accepted);
}

}  // namespace

bool VantorSDKConfig::Accept(const std::string& raw, std::string& text) {
  std::string trimmed = Trim(raw);
  trimmed.erase(std::remove(trimmed.begin(), trimmed.end(), '\n'), trimmed.end());
  // The empty test comes first because front() and back() on an empty string are undefined.
  if (!trimmed.empty() && (trimmed.front() == '{' || trimmed.back() == '}')) return false;
  text = std::move(trimmed);
  return true;
}

std::string VantorSDKConfig::ForLog(const std::string& text) { return "(" + std::to_string(text.size()) + " characters)"; }

void VantorSDKConfig::GetConfig(Corvel::Platform::Component& host, Callback callback) {
  configCallback = std::move(callback);
  host.StartRoutine(Search());
}

}  // namespace VantorSDKNS
