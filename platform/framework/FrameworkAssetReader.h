// FrameworkAssetReader: what the config, localization and data-table components share to read
// an asset: the resource and event components (set explicitly, else found on FrameworkHost),
// a parse step, and the success or failure event with the caller's user data. The load
// completes in a later resource update; a reader destroyed before that drops the answer.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/Asset.h"
#include "platform/framework/EventComponent.h"

namespace Corvel::Platform::Framework {

class ResourceComponent;

class FrameworkAssetReader {
 public:
  // Returns an error message; empty means the asset was taken.
  using Parse = std::function<std::string(const Asset& asset, const UserData& userData)>;

  void SetResourceComponent(ResourceComponent* resource) { resource_ = resource; }
  void SetEventComponent(EventComponent* events) { events_ = events; }
  ResourceComponent* resource() const;
  EventComponent* events() const;

  // Fires Success::Create(assetName, duration, userData) or Failure::Create(assetName,
  // errorMessage, userData) on the event component, with `sender` as the sender.
  template <typename Success, typename Failure>
  void Read(const void* sender, std::string assetName, UserData userData, int priority, Parse parse) {
    Load(std::move(assetName), std::move(userData), priority, std::move(parse),
         [this, sender](const std::string& name, float duration, const UserData& data) {
           FireEvent(sender, Success::Create(name, duration, data));
         },
         [this, sender](const std::string& name, const std::string& error, const UserData& data) {
           FireEvent(sender, Failure::Create(name, error, data));
         });
  }

 private:
  using OnSuccess = std::function<void(const std::string&, float, const UserData&)>;
  using OnFailure = std::function<void(const std::string&, const std::string&, const UserData&)>;
  void Load(std::string assetName, UserData userData, int priority, Parse parse, OnSuccess success, OnFailure failure);
  void FireEvent(const void* sender, GameEventArgs* e) const;

  ResourceComponent* resource_ = nullptr;
  EventComponent* events_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::Platform::Framework
