// SaveTypeName: the type tag the save file writes beside each value, so a person or a tool can
// tell what a stored value is. Built-in numbers are named by width ("int32", "uint64", "float",
// "double"), then "bool", "string", "BigInteger", "DateTime", "TimeSpan". A record type names
// itself with `static constexpr const char* SaveTypeName = "UserData";`; any other type is tagged
// with its JSON kind ("object", "array", "string", "number", "boolean", "null").
#pragma once
#include <concepts>
#include <string>
#include <type_traits>

#include "platform/core/BigInteger.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/TimeSpan.h"

namespace Corvel::Platform {

template <typename T>
concept NamesItsSaveType = requires {
  { T::SaveTypeName } -> std::convertible_to<const char*>;
};

template <typename T>
std::string SaveTypeNameOf(const Json& written) {
  static constexpr const char* SignedNames[] = {"int8", "int16", nullptr, "int32", nullptr, nullptr, nullptr, "int64"};
  static constexpr const char* UnsignedNames[] = {"uint8",   "uint16",  nullptr, "uint32",
                                                  nullptr, nullptr, nullptr, "uint64"};
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) return SignedNames[sizeof(T) - 1];
  else if constexpr (std::is_integral_v<T>) return UnsignedNames[sizeof(T) - 1];
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, BigInteger>) return "BigInteger";
  else if constexpr (std::is_same_v<T, DateTime>) return "DateTime";
  else if constexpr (std::is_same_v<T, TimeSpan>) return "TimeSpan";
  else if constexpr (NamesItsSaveType<T>) return T::SaveTypeName;
  else return written.type_name();
}

}  // namespace Corvel::Platform
