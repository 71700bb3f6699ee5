/*
 * Looks up a class in the registry once, then forwards calls to it and checks the kind of what
 * comes back.
 */
#include "platform/services/NativeClass.h"

#include "platform/services/NativeClassRegistry.h"

namespace Corvel::Platform {

// The lookup reads className_, so that member must stay declared before target_.
NativeClass::NativeClass(std::string className)
    : className_(std::move(className)), target_(NativeClassRegistry::Instance().Find(className_)) {
  if (!target_) throw NativeCallError("no platform class '" + className_ + "'");
}

void NativeClass::CallStatic(const std::string& method, const std::vector<NativeValue>& args) const {
  target_->CallStatic(method, args, NativeResultKind::Void);
}

std::optional<std::string> NativeClass::CallStaticText(const std::string& method,
                                                       const std::vector<NativeValue>& args) const {
  NativeValue result = target_->CallStatic(method, args, NativeResultKind::Text);
  // Null is tested before the kind, because it is a valid answer here and not a wrong type.
  if (result.isNull()) return std::nullopt;
  if (result.kind() != NativeKind::Text)
    throw NativeCallError(className_ + "." + method + " did not return a text");
  return result.text();
}

bool NativeClass::CallStaticBool(const std::string& method, const std::vector<NativeValue>& args) const {
  NativeValue result = target_->CallStatic(method, args, NativeResultKind::Bool);
  // A bool has no empty form, so a null result throws like any other wrong kind.
  if (result.kind() != NativeKind::Bool)
    throw NativeCallError(className_ + "." + method + " did not return a bool");
  return result.flag();
}

NativeValue NativeClass::GetStatic(const std::string& field) const { return target_->GetStatic(field); }

}  // namespace Corvel::Platform
