// ResourceGroup: a named set of updatable resources from the version list, with how many of
// them (and how many bytes) the store already holds as listed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/VersionList.h"

namespace Corvel::Platform::Framework {

class ResourceGroup {
 public:
  ResourceGroup(std::string name, std::vector<int> members, const VersionList* list, const std::vector<char>* ready)
      : name_(std::move(name)), members_(std::move(members)), list_(list), ready_(ready) {}

  const std::string& Name() const { return name_; }
  const std::vector<int>& Members() const { return members_; }
  bool Ready() const { return ReadyCount() == TotalCount(); }
  int TotalCount() const { return static_cast<int>(members_.size()); }
  int ReadyCount() const;
  std::int64_t TotalLength() const;
  std::int64_t ReadyLength() const;
  std::int64_t TotalZipLength() const;

 private:
  std::string name_;
  std::vector<int> members_;
  const VersionList* list_;
  const std::vector<char>* ready_;
};

}  // namespace Corvel::Platform::Framework
