/*
 * Answers for the player class: one static field returns the activity made in the constructor, and
 * everything else throws NativeCallError.
 */
#include "platform/services/NativePlayer.h"

namespace Corvel::Platform {

NativePlayer::NativePlayer() : activity_(std::make_shared<NativeObject>(ActivityClassName)) {}

NativeValue NativePlayer::CallStatic(const std::string& method, const std::vector<NativeValue>&, NativeResultKind) {
  throw NativeCallError(std::string(ClassName) + " has no static method '" + method + "'");
}

NativeValue NativePlayer::GetStatic(const std::string& field) {
  // Each read shares the same activity object, so handles can be compared by pointer.
  if (field == ActivityField) return NativeValue(activity_);
  throw NativeCallError(std::string(ClassName) + " has no static field '" + field + "'");
}

}  // namespace Corvel::Platform
