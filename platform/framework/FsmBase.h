// FsmBase: what every state machine has regardless of its owner type: a name, a per-frame
// update, a shutdown, and named data shared by its states ("NextSceneId" and the like).
// Data values are typed: SetData<int> then GetData<int>; a missing name or another type
// gives the default and a warning.
#pragma once
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {

class FsmBase {
 public:
  explicit FsmBase(std::string name) : name_(std::move(name)) {}
  virtual ~FsmBase() = default;
  FsmBase(const FsmBase&) = delete;
  FsmBase& operator=(const FsmBase&) = delete;

  const std::string& name() const { return name_; }
  // Started and not shut down.
  virtual bool isRunning() const = 0;
  bool isDestroyed() const { return destroyed_; }
  // Seconds (scaled) since the current state was entered.
  float currentStateTime() const { return currentStateTime_; }
  // Type name of the current state; empty when not running.
  virtual std::string currentStateName() const = 0;

  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  // Leaves the current state (isShutdown true) and destroys every state; idempotent.
  virtual void Shutdown() = 0;

  template <typename T>
  void SetData(const std::string& name, T value) {
    data_[name] = std::move(value);
  }
  // int unless asked otherwise: GetData("NextSceneId").
  template <typename T = int>
  T GetData(std::string_view name, T defaultValue = T{}) const {
    auto it = data_.find(name);
    if (it == data_.end()) {
      Log::Warning("FSM '{0}' has no data named '{1}'.", name_, name);
      return defaultValue;
    }
    if (const T* value = std::any_cast<T>(&it->second)) return *value;
    Log::Warning("FSM '{0}' data '{1}' is not of the requested type.", name_, name);
    return defaultValue;
  }
  bool HasData(std::string_view name) const { return data_.find(name) != data_.end(); }
  bool RemoveData(std::string_view name);
  int dataCount() const { return static_cast<int>(data_.size()); }

 protected:
  float currentStateTime_ = 0;
  bool destroyed_ = false;

 private:
  std::string name_;
  std::map<std::string, std::any, std::less<>> data_;
};

}  // namespace Corvel::Platform::Framework
