/*
 * Walks the node tree from the root, one path name at a time. Looking up stops at the first
 * missing name, while adding creates what is missing.
 */
#include "framework/datanode/DataNodeComponent.h"

#include <vector>

#include "framework/base/FrameworkException.h"

namespace Framework {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  // Starts with one empty name, so an empty path is rejected below like "a..b", and a lookup never
  // yields the root itself.
  std::vector<std::string> names(1);
  for (char c : path) {
    if (c == '.' || c == '/') {
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  for (const std::string& name : names) {
    if (name.empty()) throw FrameworkException("Data node path '" + path + "' is invalid.");
  }
  return names;
}

}  // namespace

DataNode* DataNodeComponent::GetNode(const std::string& path) {
  DataNode* node = &root_;
  for (const std::string& name : SplitPath(path)) {
    node = node->GetChild(name);
    if (!node) return nullptr;
  }
  return node;
}

DataNode* DataNodeComponent::GetOrAddNode(const std::string& path) {
  DataNode* node = &root_;
  // The whole path is split and checked before the first step, so an invalid one throws without
  // leaving half of its nodes behind.
  for (const std::string& name : SplitPath(path)) node = node->GetOrAddChild(name);
  return node;
}

bool DataNodeComponent::RemoveNode(const std::string& path) {
  DataNode* node = GetNode(path);
  return node && node->Parent()->RemoveChild(node->Name());
}

}  // namespace Framework
