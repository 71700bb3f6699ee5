/*
 * Reads a NativeValue's variant by type and names its kinds for messages.
 */
#include "platform/services/NativeValue.h"

namespace Corvel::Platform {

const char* NativeKindName(NativeKind kind) {
  // kind() is the variant's index cast to NativeKind, so the enum and the variant's alternatives
  // must keep the same order: a 1.5f sits at index 4, which is Float.
  switch (kind) {
    case NativeKind::Null: return "null";
    case NativeKind::Text: return "text";
    case NativeKind::Bool: return "bool";
    case NativeKind::Int: return "int";
    case NativeKind::Float: return "float";
    case NativeKind::Bytes: return "bytes";
    case NativeKind::Object: return "object";
    case NativeKind::Proxy: return "proxy";
  }
  return "?";
}

namespace {

// Gives a reference to the held value, or to a static default when another type is held. The
// default lives as long as the program, so accessors may return it by reference.
template <typename T>
const T& Get(const auto& variant) {
  static const T empty{};
  const T* value = std::get_if<T>(&variant);
  return value ? *value : empty;
}

}  // namespace

const std::string& NativeValue::text() const { return Get<std::string>(value_); }
bool NativeValue::flag() const { return Get<bool>(value_); }
std::int32_t NativeValue::integer() const { return Get<std::int32_t>(value_); }
float NativeValue::number() const { return Get<float>(value_); }
const std::vector<std::uint8_t>& NativeValue::bytes() const { return Get<std::vector<std::uint8_t>>(value_); }
const std::shared_ptr<NativeObject>& NativeValue::object() const { return Get<std::shared_ptr<NativeObject>>(value_); }
const std::shared_ptr<NativeProxy>& NativeValue::proxy() const { return Get<std::shared_ptr<NativeProxy>>(value_); }

}  // namespace Corvel::Platform
