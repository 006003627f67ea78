/*
 * Keeps one level of the data tree and finds children by a linear search, by name or by index.
 * Children are added only through GetOrAddChild, which looks first, so names stay unique among
 * siblings.
 */
#include "framework/datanode/DataNode.h"

#include <algorithm>

namespace Framework {

std::string DataNode::FullName() const {
  if (!parent_) return {};
  const std::string parentName = parent_->FullName();
  // The root adds nothing, so its child "a" is just "a" and that node's child "b" is "a.b".
  return parentName.empty() ? name_ : parentName + "." + name_;
}

DataNode* DataNode::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

DataNode* DataNode::GetChild(const std::string& name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

DataNode* DataNode::GetOrAddChild(const std::string& name) {
  if (DataNode* child = GetChild(name)) return child;
  // Nodes are held by pointer, so growing the vector does not move them.
  children_.push_back(std::make_unique<DataNode>(name, this));
  return children_.back().get();
}

bool DataNode::RemoveChild(const std::string& name) {
  return std::erase_if(children_, [&](const auto& child) { return child->name_ == name; }) > 0;
}

void DataNode::Clear() {
  ClearData();
  children_.clear();
}

}  // namespace Framework
