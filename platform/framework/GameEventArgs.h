// GameEventArgs: base of every pooled event record; Id is the subscription key.
// Event records derive from it through EventArgsBase<T>, which gives each class its own id.
#pragma once
#include <typeinfo>

#include "platform/framework/IReference.h"

namespace Corvel::Platform::Framework {

class GameEventArgs : public IReference {
 public:
  virtual int Id() const = 0;
  void Clear() override {}
};

// Id of a class: the hash of its run-time type, computed once, stable for the run.
template <typename T>
int EventIdOf() {
  static const int id = static_cast<int>(typeid(T).hash_code() & 0x7fffffff);
  return id;
}

template <typename T>
class EventArgsBase : public GameEventArgs {
 public:
  static int EventId() { return EventIdOf<T>(); }
  int Id() const override { return EventIdOf<T>(); }
};

}  // namespace Corvel::Platform::Framework
