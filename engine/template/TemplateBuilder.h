#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/template/TemplateAsset.h"

namespace Engine {

// One fault of a template: where it is and what is wrong.
struct TemplateProblem {
  std::string assetPath;
  std::string nodePath;   // "HomeForm/Main/Title"
  std::string component;  // "" for the node itself
  std::string field;      // "" for the component or node itself
  std::string message;

  // "<asset>: node '<path>' [<component>[.<field>]]: <message>"
  std::string ToString() const;
};

// Builds GameObject trees from templates.
//
// The tree is built while its root is inactive: first every node with its
// components, then every field (so that references to other nodes of the
// template resolve wherever they point), then the root takes its authored
// active flag and the components wake in tree order. A fault (an unknown
// component type or field, a value of the wrong type, a missing sprite or
// node) is logged with the asset and node path; the node is built without
// that component or field.
//
// Sprites by "Atlas/Sprite" whose atlas is not registered yet are asked for
// through SpriteAtlasManager::RequestAtlas; such a field is read again when
// the atlas arrives, if its component still exists.
class TemplateBuilder {
 public:
  // The prefab's tree as the last child of `parent` (nullptr: a new root),
  // named "<asset name>(Clone)". Each call builds a new, independent tree.
  static GameObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr);
  // Switches the active scene to the scene template's name and builds its roots.
  static std::vector<GameObject*> LoadScene(const TemplateAsset& asset);
  // Builds the template aside, collects every fault instead of logging it,
  // and destroys what it built. Atlases are loaded directly (no request).
  static std::vector<TemplateProblem> Validate(const TemplateAsset& asset);
};

// Instantiate(asset, parent): the same as TemplateBuilder::Instantiate.
inline GameObject* Instantiate(const TemplateAsset& asset, Transform* parent = nullptr) {
  return TemplateBuilder::Instantiate(asset, parent);
}

}  // namespace Engine
