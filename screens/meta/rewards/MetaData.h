// MetaData<T>(): the data module T of the game's data component, or null (no component yet, or
// no such module); the pages between battles reach DataPlayer and the tables through it.
#pragma once
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

template <typename T>
T* MetaData() {
  return GameEntry::Data != nullptr ? GameEntry::Data->GetData<T>() : nullptr;
}

}  // namespace Corvel
