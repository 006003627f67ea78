#pragma once

#include <optional>
#include <string>

#include "framework/base/FrameworkComponent.h"
#include "framework/datanode/DataNode.h"

namespace Framework {

// A tree of named values addressed by paths such as "play.needOffLine"
// ('.' or '/' between names). Paths with an empty name ("a..b", ".a") are
// invalid and throw FrameworkException.
class DataNodeComponent : public FrameworkComponent {
 public:
  DataNode* Root() { return &root_; }

  // Null when the path names no node.
  DataNode* GetNode(const std::string& path);
  DataNode* GetOrAddNode(const std::string& path);
  bool RemoveNode(const std::string& path);

  template <class T>
  std::optional<T> GetData(const std::string& path) {
    DataNode* node = GetNode(path);
    return node ? node->GetData<T>() : std::nullopt;
  }
  template <class T>
  void SetData(const std::string& path, T value) {
    GetOrAddNode(path)->SetData<T>(std::move(value));
  }

  void Shutdown() override { root_.Clear(); }

 private:
  DataNode root_{"<Root>", nullptr};
};

}  // namespace Framework
