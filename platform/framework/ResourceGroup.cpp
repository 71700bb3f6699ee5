/*
 * Works out a group's counts and byte sums by walking its member indices through the version list
 * and readiness flags it shares with the updater, caching nothing, so results follow those flags
 * and an empty group gives zero.
 */
#include "platform/framework/ResourceGroup.h"

namespace Corvel::Platform::Framework {

int ResourceGroup::ReadyCount() const {
  int count = 0;
  for (int index : members_)
    if ((*ready_)[index]) ++count;
  return count;
}

std::int64_t ResourceGroup::TotalLength() const {
  std::int64_t total = 0;
  for (int index : members_) total += list_->resources[index].length;
  return total;
}

std::int64_t ResourceGroup::ReadyLength() const {
  std::int64_t total = 0;
  for (int index : members_)
    if ((*ready_)[index]) total += list_->resources[index].length;
  return total;
}

std::int64_t ResourceGroup::TotalZipLength() const {
  std::int64_t total = 0;
  for (int index : members_) total += list_->resources[index].zipLength;
  return total;
}

}  // namespace Corvel::Platform::Framework
