/*
 * Keeps a tree in which each node owns its children and points back at its parent. Lookups by name
 * scan the children in insertion order.
 */
#include "platform/framework/DataNode.h"

#include <algorithm>

namespace Corvel::Platform::Framework {

std::string DataNode::fullName() const {
  if (parent_ == nullptr) return name_;
  if (parent_->parent_ == nullptr) return name_;  // children of the root read without it
  // For Level under Stats under Player this recurses up to Player, which yields just its name,
  // giving "Player.Stats.Level".
  return parent_->fullName() + "." + name_;
}

DataNode* DataNode::GetChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

DataNode* DataNode::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
  if (DataNode* child = GetChild(name)) return child;
  // Children are held by pointer, so growing the vector leaves earlier node pointers valid.
  children_.push_back(std::make_unique<DataNode>(std::string(name), this));
  return children_.back().get();
}

bool DataNode::RemoveChild(std::string_view name) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c->name_ == name; });
  if (it == children_.end()) return false;
  // Destroys the child's whole subtree.
  children_.erase(it);
  return true;
}

void DataNode::Clear() {
  data_.reset();
  children_.clear();
}

}  // namespace Corvel::Platform::Framework
