// TweenKey: what a tween is found by when killing or querying: an int or string id, or a target
// address (any object pointer: a GameObject, a component, a form). Converts implicitly, so
// Tweens::Kill("Rotate"), Tweens::Kill(7) and Tweens::Kill(this) all read naturally.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace Corvel::Platform {

class TweenKey {
 public:
  TweenKey() = default;
  TweenKey(std::nullptr_t) {}
  TweenKey(int id) : value_(id) {}
  TweenKey(const char* id) : value_(std::string(id ? id : "")) {}
  TweenKey(std::string id) : value_(std::move(id)) {}
  TweenKey(std::string_view id) : value_(std::string(id)) {}
  // Built in place rather than assigned, which also keeps the compiler from warning about the
  // string alternative an assignment would destroy.
  TweenKey(const void* target) : value_(target ? Value(target) : Value()) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  // The address when the key names a target, else null.
  const void* target() const {
    const void* const* p = std::get_if<const void*>(&value_);
    return p ? *p : nullptr;
  }
  bool operator==(const TweenKey&) const = default;

 private:
  using Value = std::variant<std::monostate, int, std::string, const void*>;
  Value value_;
};

}  // namespace Corvel::Platform
