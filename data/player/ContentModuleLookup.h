// ContentModuleLookup: how the player module reaches a content module (DataCard, DataLevel, ...)
// it reads from: through the data component, with an error in the log and null when the module
// is not there, so a progress operation can skip its work instead of crashing.
#pragma once
#include <string_view>

#include "platform/core/Log.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Data {

// `operation` names the caller in the error line.
template <typename Module>
Module* FindContentModule(std::string_view typeName, std::string_view operation) {
  Module* module = GameEntry::Data ? GameEntry::Data->GetData<Module>() : nullptr;
  if (module == nullptr) Platform::Log::Error("{0}: the data module {1} is missing.", operation, typeName);
  return module;
}

}  // namespace Corvel::Data
