/*
 * Reads the whole file inside Get and keeps either its text or an error, while isDone holds
 * completion back until a later frame. The base folder is a process-wide setting that Get does not
 * apply: it opens the path as given.
 */
#include "platform/services/StreamingAssetRequest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Time.h"

namespace Corvel::Platform {
namespace {

std::string& PathSlot() {
  static std::string path = "StreamingAssets";
  return path;
}

}  // namespace

const std::string& StreamingAssetRequest::StreamingAssetsPath() { return PathSlot(); }

void StreamingAssetRequest::SetStreamingAssetsPath(std::string path) {
  PathSlot() = path.empty() ? std::string("StreamingAssets") : std::move(path);
}

std::shared_ptr<StreamingAssetRequest> StreamingAssetRequest::Get(const std::string& path) {
  std::shared_ptr<StreamingAssetRequest> request(new StreamingAssetRequest());
  request->startFrame_ = Time::frameCount();
  std::error_code error;
  // With the error code argument a failed lookup returns false instead of throwing, so it ends as
  // a missing file.
  if (!std::filesystem::is_regular_file(path, error)) {
    request->error_ = "no file at '" + path + "'";
    return request;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file puts text, not file, into the fail state, so it gives empty text without an
  // error.
  if (!file && !file.eof()) request->error_ = "cannot read '" + path + "'";
  else request->text_ = text.str();
  return request;
}

bool StreamingAssetRequest::isDone() const { return Time::frameCount() > startFrame_; }

}  // namespace Corvel::Platform
