/*
 * Keeps a parsed template and hands out its root nodes as pointers into its own JSON, so they are
 * good only while the asset lives.
 */
#include "engine/template/TemplateAsset.h"

namespace Engine {

TemplateAsset::TemplateAsset(std::string assetPath, std::string name, TemplateJson json, bool isScene)
    : assetPath_(std::move(assetPath)), json_(std::move(json)), isScene_(isScene) {
  SetName(std::move(name));
}

std::vector<const TemplateJson*> TemplateAsset::rootNodes() const {
  std::vector<const TemplateJson*> nodes;
  // A scene without a "roots" list gives an empty result, which Validate reports.
  if (!isScene_) {
    nodes.push_back(&json_);
  } else if (json_.is_object() && json_.contains("roots") && json_["roots"].is_array()) {
    for (const TemplateJson& node : json_["roots"]) nodes.push_back(&node);
  }
  return nodes;
}

}  // namespace Engine
