#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Variable.h"

namespace Framework {

// One node of the data tree: a name, an optional typed value and ordered
// children. Nodes are owned by their parent.
class DataNode {
 public:
  DataNode(std::string name, DataNode* parent) : name_(std::move(name)), parent_(parent) {}

  const std::string& Name() const { return name_; }
  // "a.b.c" from the root's child down; the root's own path is empty.
  std::string FullName() const;
  DataNode* Parent() const { return parent_; }

  bool HasData() const { return data_.HasValue(); }
  // None when the node has no value; of another type, a FrameworkException.
  template <class T>
  std::optional<T> GetData() const {
    if (!data_.HasValue()) return std::nullopt;
    return data_.As<T>(FullName());
  }
  template <class T>
  void SetData(T value) {
    data_ = Variable::Of<T>(std::move(value));
  }
  void ClearData() { data_ = Variable(); }

  int ChildCount() const { return static_cast<int>(children_.size()); }
  DataNode* GetChild(int index) const;
  DataNode* GetChild(const std::string& name) const;
  DataNode* GetOrAddChild(const std::string& name);
  bool RemoveChild(const std::string& name);
  void Clear();  // the value and every child

 private:
  std::string name_;
  DataNode* parent_;
  Variable data_;
  std::vector<std::unique_ptr<DataNode>> children_;
};

}  // namespace Framework
