// DataNodeComponent: a tree of named values shared across the game, addressed by dotted
// paths ("Player.Stats.Level"). Setting a value creates the nodes on its path; an empty path
// or an empty path segment ("A..B") is refused and logged.
#pragma once
#include <any>
#include <string>
#include <string_view>

#include "platform/framework/DataNode.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class DataNodeComponent : public FrameworkComponent {
 public:
  DataNode& root() { return root_; }
  // Null when any node on the path is missing or the path is invalid.
  DataNode* GetNode(std::string_view path) const;
  DataNode* GetOrAddNode(std::string_view path);
  bool RemoveNode(std::string_view path);
  void Clear() { root_.Clear(); }

  template <typename T>
  bool SetData(std::string_view path, T value) {
    DataNode* node = GetOrAddNode(path);
    if (node == nullptr) return false;
    node->SetData(std::move(value));
    return true;
  }
  // The value at the path, or the default when absent or of another type.
  template <typename T>
  T GetData(std::string_view path, T defaultValue = T{}) const {
    DataNode* node = GetNode(path);
    if (node == nullptr) return defaultValue;
    const T* value = node->GetData<T>();
    return value ? *value : defaultValue;
  }

 private:
  DataNode root_{"<Root>"};
};

}  // namespace Corvel::Platform::Framework
