// UserData: the opaque value callers hand through framework calls and get back in events
// (often a pointer to the caller, used to filter events that are its own).
#pragma once
#include <any>

namespace Corvel::Platform {

using UserData = std::any;

// The pointer held in user data, or null when it holds something else.
template <typename T>
T* UserDataAs(const UserData& data) {
  if (auto p = std::any_cast<T*>(&data)) return *p;
  return nullptr;
}

// True when the user data holds exactly this pointer (of any type).
template <typename T>
bool UserDataIs(const UserData& data, const T* pointer) {
  if (auto p = std::any_cast<T*>(&data)) return *p == pointer;
  if (auto p = std::any_cast<const T*>(&data)) return *p == pointer;
  return false;
}

}  // namespace Corvel::Platform
