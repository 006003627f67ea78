#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

// A parsed template file. A prefab (".prefab.json") is one node; a scene
// (".scene.json") is {"name": ..., "roots": [nodes]}. A node is
//   {"name", "active" (true), "layer" (0),
//    "rect": {RectTransform fields} | "transform": {Transform fields},
//    "components": [{"type": "Image", "fields": {...}}], "children": [nodes]}
// Instantiating builds a fresh tree from it each time (TemplateBuilder).
class TemplateAsset final : public Object {
 public:
  // `name` is the file name without its ending ("HomeForm").
  TemplateAsset(std::string assetPath, std::string name, TemplateJson json, bool isScene);

  const std::string& assetPath() const { return assetPath_; }
  const TemplateJson& json() const { return json_; }
  bool isScene() const { return isScene_; }
  // The prefab's node, or the scene's roots; nodes that are not objects are
  // left out (the builder reports them).
  std::vector<const TemplateJson*> rootNodes() const;

 private:
  std::string assetPath_;
  TemplateJson json_;
  bool isScene_;
};

}  // namespace Engine
