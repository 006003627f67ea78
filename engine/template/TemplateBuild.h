#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/template/TemplateBuilder.h"

namespace Engine {

// The state of one template build, shared by the builder and the field
// contexts it hands out.
struct TemplateBuild {
  TemplateBuild(std::string path, GameObject* rootObject, bool validate = false)
      : assetPath(std::move(path)), root(rootObject), validating(validate) {}

  std::string assetPath;
  GameObject* root = nullptr;
  // Validating: faults are collected in `problems` instead of logged, and
  // atlases are loaded directly rather than requested.
  bool validating = false;
  std::vector<TemplateProblem> problems;
  // Set by a field context whose sprite waits for this atlas.
  std::string awaitedAtlas;

  void Report(TemplateProblem problem);
};

}  // namespace Engine
