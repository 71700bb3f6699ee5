// DownloadComponentResourceDownloader: the resource updater's downloads through the framework's
// download component (found on the framework host when a download starts). It hears the
// component's update, success and failure events for the downloads it started and hands each
// to that download's callbacks.
#pragma once
#include <unordered_map>

#include "platform/framework/GameEventArgs.h"
#include "platform/framework/IResourceDownloader.h"

namespace Corvel::Platform::Framework {

class EventComponent;

class DownloadComponentResourceDownloader : public IResourceDownloader {
 public:
  DownloadComponentResourceDownloader() = default;
  ~DownloadComponentResourceDownloader() override;
  DownloadComponentResourceDownloader(const DownloadComponentResourceDownloader&) = delete;
  DownloadComponentResourceDownloader& operator=(const DownloadComponentResourceDownloader&) = delete;

  void Download(const std::string& downloadPath, const std::string& downloadUri, Callbacks callbacks) override;

 private:
  void Subscribe(bool subscribe);
  void OnDownloadUpdate(const void* sender, GameEventArgs& e);
  void OnDownloadSuccess(const void* sender, GameEventArgs& e);
  void OnDownloadFailure(const void* sender, GameEventArgs& e);

  EventComponent* events_ = nullptr;
  std::unordered_map<int, Callbacks> pending_;
};

}  // namespace Corvel::Platform::Framework
