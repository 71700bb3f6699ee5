// DataNode: one node of the data-node tree: a name, an optional value of any type and named
// children in insertion order. Paths are names joined by '.' ("Player.Stats.Level").
#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Platform::Framework {

class DataNode {
 public:
  explicit DataNode(std::string name, DataNode* parent = nullptr) : name_(std::move(name)), parent_(parent) {}
  DataNode(const DataNode&) = delete;
  DataNode& operator=(const DataNode&) = delete;

  const std::string& name() const { return name_; }
  DataNode* parent() const { return parent_; }
  // "A.B.C" from below the root.
  std::string fullName() const;

  bool hasData() const { return data_.has_value(); }
  const std::any& data() const { return data_; }
  template <typename T>
  void SetData(T value) {
    data_ = std::move(value);
  }
  // Null when there is no value or it is of another type.
  template <typename T>
  const T* GetData() const {
    return std::any_cast<T>(&data_);
  }
  void ClearData() { data_.reset(); }

  int childCount() const { return static_cast<int>(children_.size()); }
  DataNode* GetChild(std::string_view name) const;
  DataNode* GetChild(int index) const;
  DataNode* GetOrAddChild(std::string_view name);
  bool RemoveChild(std::string_view name);
  void Clear();

 private:
  std::string name_;
  DataNode* parent_;
  std::any data_;
  std::vector<std::unique_ptr<DataNode>> children_;
};

}  // namespace Corvel::Platform::Framework
