// NativeValue: one argument or result of a static call into the platform side, with its kind:
// a text, a bool, a 32-bit int, a 32-bit float, a byte array, a platform object, a game-side
// proxy, or null (a missing text or object). Constructors are explicit per kind, so a literal
// never turns into another kind on the way (a "1" stays a text, a 1.5f a float).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Corvel::Platform {

class NativeObject;
class NativeProxy;

enum class NativeKind { Null, Text, Bool, Int, Float, Bytes, Object, Proxy };

// What a static call asks back: nothing, a text or a bool.
enum class NativeResultKind { Void, Text, Bool };

const char* NativeKindName(NativeKind kind);

class NativeValue {
 public:
  NativeValue() = default;
  explicit NativeValue(std::string text) : value_(std::move(text)) {}
  explicit NativeValue(const char* text) : value_(std::string(text)) {}
  explicit NativeValue(bool flag) : value_(flag) {}
  explicit NativeValue(std::int32_t number) : value_(number) {}
  explicit NativeValue(float number) : value_(number) {}
  explicit NativeValue(std::vector<std::uint8_t> bytes) : value_(std::move(bytes)) {}
  explicit NativeValue(std::shared_ptr<NativeObject> object) : value_(std::move(object)) {}
  explicit NativeValue(std::shared_ptr<NativeProxy> proxy) : value_(std::move(proxy)) {}
  // A text that may be missing: null when it is.
  static NativeValue OptionalText(const std::optional<std::string>& text) {
    return text ? NativeValue(*text) : NativeValue();
  }

  NativeKind kind() const { return static_cast<NativeKind>(value_.index()); }
  bool isNull() const { return kind() == NativeKind::Null; }

  // Each accessor expects its kind (check kind() first); a wrong kind gives the empty value.
  const std::string& text() const;
  bool flag() const;
  std::int32_t integer() const;
  float number() const;
  const std::vector<std::uint8_t>& bytes() const;
  const std::shared_ptr<NativeObject>& object() const;
  const std::shared_ptr<NativeProxy>& proxy() const;

  bool operator==(const NativeValue& other) const = default;

 private:
  std::variant<std::monostate, std::string, bool, std::int32_t, float, std::vector<std::uint8_t>,
               std::shared_ptr<NativeObject>, std::shared_ptr<NativeProxy>>
      value_;
};

}  // namespace Corvel::Platform
