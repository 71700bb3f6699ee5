// StreamingAssetRequest: the engine's loader for files among the packaged streaming assets (the
// files shipped beside the game package and read as they are). A request completes on the
// frame after it starts, with the file's text or an error naming the path; a routine waits for
// it with `while (!request->isDone()) co_await NextFrame{};`.
// The streaming-assets folder is set at start-up from the package roots; empty means
// "StreamingAssets" in the working folder.
#pragma once
#include <memory>
#include <string>

namespace Corvel::Platform {

class StreamingAssetRequest {
 public:
  static const std::string& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);

  // `path` is a full path (StreamingAssetsPath() joined with a file name).
  static std::shared_ptr<StreamingAssetRequest> Get(const std::string& path);

  bool isDone() const;
  // Empty on success.
  const std::string& error() const { return error_; }
  const std::string& text() const { return text_; }

 private:
  StreamingAssetRequest() = default;
  int startFrame_ = 0;
  std::string error_;
  std::string text_;
};

}  // namespace Corvel::Platform
