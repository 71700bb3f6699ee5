/*
 * Resolves dotted paths to nodes by walking down from the root one segment at a time. Lookup and
 * removal treat an invalid path as not found, while GetOrAddNode logs it.
 */
#include "platform/framework/DataNodeComponent.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/TextValue.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(DataNodeComponent)

namespace {

// Empty result for an invalid path.
std::vector<std::string_view> Segments(std::string_view path) {
  // The segments are views into path; "A..B" gives "A", "" and "B" and is refused whole.
  std::vector<std::string_view> segments = TextValue::Split(path, '.');
  for (std::string_view s : segments)
    if (s.empty()) return {};
  return segments;
}

}  // namespace

DataNode* DataNodeComponent::GetNode(std::string_view path) const {
  std::vector<std::string_view> segments = Segments(path);
  if (segments.empty()) return nullptr;
  DataNode* node = const_cast<DataNode*>(&root_);
  for (std::string_view s : segments) {
    node = node->GetChild(s);
    if (node == nullptr) return nullptr;
  }
  return node;
}

DataNode* DataNodeComponent::GetOrAddNode(std::string_view path) {
  std::vector<std::string_view> segments = Segments(path);
  // Checked before the walk, so a bad path creates no nodes.
  if (segments.empty()) {
    Log::Error("Data node path '{0}' is invalid.", path);
    return nullptr;
  }
  DataNode* node = &root_;
  for (std::string_view s : segments) node = node->GetOrAddChild(s);
  return node;
}

bool DataNodeComponent::RemoveNode(std::string_view path) {
  DataNode* node = GetNode(path);
  if (node == nullptr) return false;
  // A valid path has at least one segment, so the node is below the root and has a parent.
  return node->parent()->RemoveChild(node->name());
}

}  // namespace Corvel::Platform::Framework
