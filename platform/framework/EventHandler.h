// EventHandler: a comparable handler (sender, event record). Two handlers are equal when they
// bind the same object and member function (or the same explicit key), so unsubscribe removes
// exactly what was subscribed.
#pragma once
#include <cstring>
#include <functional>

#include "platform/framework/GameEventArgs.h"

namespace Corvel::Platform::Framework {

class EventHandler {
 public:
  using Function = std::function<void(const void* sender, GameEventArgs& e)>;

  EventHandler() = default;
  template <typename T>
  EventHandler(T* object, void (T::*method)(const void*, GameEventArgs&))
      : function_([object, method](const void* s, GameEventArgs& e) { (object->*method)(s, e); }),
        object_(object) {
    static_assert(sizeof(method) <= sizeof(methodKey_));
    std::memcpy(methodKey_, &method, sizeof(method));
  }
  // A free function or lambda, identified by `key` (any stable address the caller owns).
  EventHandler(const void* key, Function function) : function_(std::move(function)), object_(key) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  void operator()(const void* sender, GameEventArgs& e) const { function_(sender, e); }
  bool operator==(const EventHandler& o) const {
    return object_ == o.object_ && std::memcmp(methodKey_, o.methodKey_, sizeof(methodKey_)) == 0;
  }

 private:
  Function function_;
  const void* object_ = nullptr;
  unsigned char methodKey_[2 * sizeof(void*)] = {};
};

}  // namespace Corvel::Platform::Framework
