// IResourceDownloader: how the resource updater fetches files: the body at an address is
// written to a file path. Callbacks run on the main thread, in a later frame than the call.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Corvel::Platform::Framework {

class IResourceDownloader {
 public:
  struct Callbacks {
    std::function<void(std::int64_t currentLength)> update;
    std::function<void(std::int64_t length)> success;
    std::function<void(const std::string& errorMessage)> failure;
  };
  virtual ~IResourceDownloader() = default;
  virtual void Download(const std::string& downloadPath, const std::string& downloadUri, Callbacks callbacks) = 0;
};

}  // namespace Corvel::Platform::Framework
