// EventHandler: a comparable handler (sender, event record). Two handlers are equal when they
// bind the same object and member function (or the same explicit key), so unsubscribe removes
// exactly what was subscribed.
#pragma once
#include <array>
#include <cstddef>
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
  bool operator==(const EventHandler& o) const { return identity() == o.identity(); }

  // What makes two handlers equal, as a small value to index subscriptions by.
  struct Identity {
    const void* object;
    std::array<unsigned char, 2 * sizeof(void*)> method;
    bool operator==(const Identity&) const = default;
  };
  struct IdentityHash {
    std::size_t operator()(const Identity& identity) const {
      std::size_t hash = std::hash<const void*>()(identity.object);
      for (unsigned char byte : identity.method) hash = hash * 131 + byte;
      return hash;
    }
  };
  Identity identity() const {
    Identity identity{object_, {}};
    std::memcpy(identity.method.data(), methodKey_, sizeof(methodKey_));
    return identity;
  }

 private:
  Function function_;
  const void* object_ = nullptr;
  unsigned char methodKey_[2 * sizeof(void*)] = {};
};

}  // namespace Corvel::Platform::Framework
