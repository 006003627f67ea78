/*
 * Builds live node trees from template JSON in two passes. NodeBuilder first creates the nodes and
 * components and queues their field blocks; BuildRoot then sets the root in the shared
 * TemplateBuild, applies the queued fields, checks required nodes, attaches the parent and wakes
 * the root. The order matters because fields may name nodes anywhere in the tree. Nested templates
 * run through Instantiate as separate builds. Faults go to TemplateBuild::Report, and most of them
 * skip just the faulty part, so one build can report several.
 */
#include "engine/template/TemplateBuilder.h"

#include <memory>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonNumbers.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuild.h"

namespace Engine {

std::string TemplateProblem::ToString() const {
  std::string text = assetPath + ": node '" + nodePath + "'";
  // The component and field parts drop out when empty, giving "X.prefab.json: node 'A/B'
  // Image.color: message" or just "X.prefab.json: node 'A/B': message".
  if (!component.empty()) text += " " + component + (field.empty() ? "" : "." + field);
  return text + ": " + message;
}

void TemplateBuild::Report(TemplateProblem problem) {
  if (validating) {
    problems.push_back(std::move(problem));
  } else {
    Debug::LogError("Template " + problem.ToString());
  }
}

namespace {

// A key outside this set is reported, but the node is still built. A new node key has to be added
// here as well as read in NodeBuilder.
const std::set<std::string> kNodeKeys = {"name",       "active",   "layer",   "rect",
                                         "transform", "template", "components", "children"};

// Templates that instance templates nest at most this deep, so that one
// that names itself fails instead of recursing for ever.
constexpr int kMaxTemplateNesting = 8;
// Global because each nested Instantiate starts a fresh TemplateBuild and NodeBuilder, so neither
// could carry the depth. Instance raises it around the nested call.
int g_templateNesting = 0;

// The fields of one component (or of a node's transform block), read once
// the whole tree stands.
struct PendingFields {
  Component* component;
  const ComponentType* type;
  // Points into the template's JSON, which therefore has to outlive the build. A field that waits
  // for an atlas gets its own copy of its value.
  const TemplateJson* fields;
  std::string nodePath;
};

// Reads one field; a field whose sprite atlas is not there yet is read again
// when the atlas arrives, if its component (and the tree) still exist.
void ApplyField(TemplateBuild& build, Component& component, const FieldReader& reader, const TemplateJson& value,
                const std::string& nodePath, const std::string& typeName, const std::string& field) {
  // One build serves many fields, so a name left by an earlier field must not be taken for this
  // one's.
  build.awaitedAtlas.clear();
  FieldContext ctx(build, nodePath, typeName, field);
  reader(component, value, ctx);
  // Nothing more to do when the field was read or has failed; only a field that purely waits goes
  // on to request its atlas.
  if (!ctx.waiting() || ctx.failed()) return;

  const std::string atlasName = build.awaitedAtlas;
  // Owns copies of what the second read needs, because the build, the JSON and the strings passed
  // in may be gone when the atlas arrives. The Refs let the callback notice objects destroyed in
  // the meantime.
  struct Retry {
    std::string assetPath;
    Ref<GameObject> root;
    Ref<Component> component;
    FieldReader reader;
    TemplateJson value;
    std::string nodePath, typeName, field;
  };
  auto retry = std::make_shared<Retry>(Retry{build.assetPath, build.root, &component, reader, value, nodePath, typeName,
                                             field});
  SpriteAtlasManager::RequestAtlas(atlasName, [retry, atlasName](SpriteAtlas* atlas) {
    Component* target = retry->component.get();
    if (!target) return;
    // The first build may have ended, so the retry gets its own. It is not validating, so its
    // faults are logged.
    TemplateBuild later(retry->assetPath, retry->root.get());
    if (!atlas) {
      later.Report({retry->assetPath, retry->nodePath, retry->typeName, retry->field,
                    "atlas '" + atlasName + "' was not provided"});
      return;
    }
    FieldContext ctx(later, retry->nodePath, retry->typeName, retry->field);
    retry->reader(*target, retry->value, ctx);
    // Still waiting for the atlas that was just answered means it cannot be found by name.
    // Requesting it again could repeat without end, so this is reported instead.
    if (ctx.waiting() && later.awaitedAtlas == atlasName) {
      later.Report({retry->assetPath, retry->nodePath, retry->typeName, retry->field,
                    "atlas '" + atlasName + "' was answered but is not registered"});
    } else if (ctx.waiting()) {
      // A value can need several atlases. With ["A/x", "B/y"] the first read stops at A, the retry
      // gets past A and stops at B, and this call requests B. Each retry reads the whole value
      // again from its start.
      ApplyField(later, *target, retry->reader, retry->value, retry->nodePath, retry->typeName, retry->field);
    }
  });
}

void ApplyFields(TemplateBuild& build, const PendingFields& pending) {
  if (!pending.fields->is_object()) {
    build.Report({build.assetPath, pending.nodePath, pending.type->name(), "", "fields must be an object"});
    return;
  }
  // Fields are handled one by one: an unknown or failing one is reported and the rest are still
  // applied.
  for (const auto& [field, value] : pending.fields->items()) {
    const FieldReader* reader = pending.type->FindField(field);
    if (!reader) {
      build.Report({build.assetPath, pending.nodePath, pending.type->name(), field, "unknown field"});
      continue;
    }
    ApplyField(build, *pending.component, *reader, value, pending.nodePath, pending.type->name(), field);
  }
}

// Builds the tree of one root. Build must run first, as it fills the two queues; ApplyAllFields
// and CheckRequiredNodes then work them off, and need build_.root to be set and the tree to be
// complete.
class NodeBuilder {
 public:
  explicit NodeBuilder(TemplateBuild& build) : build_(build), registry_(ComponentRegistry::Instance()) {}

  // The node and its subtree under `parent`; nullptr when the node is not an
  // object. `name` overrides the authored name (the root's clone name).
  GameObject* Build(const TemplateJson& node, Transform* parent, const std::string& pathPrefix, const std::string* name) {
    // Worked out before the object check so that even a malformed node has a path for its report.
    // The path uses the authored name, not the override, so messages match the template and do not
    // show "(Clone)".
    const std::string authored = NodeName(node, pathPrefix);
    const std::string path = pathPrefix.empty() ? authored : pathPrefix + "/" + authored;
    if (!node.is_object()) {
      Report(path, "", "a node must be an object");
      return nullptr;
    }
    for (const auto& [key, value] : node.items()) {
      if (!kNodeKeys.contains(key)) Report(path, "", "unknown node key '" + key + "'");
    }
    const bool isRect = node.contains("rect");
    GameObject* object = nullptr;
    if (const auto nested = node.find("template"); nested != node.end()) {
      // The override wins, then the node's own name. With neither, nullptr is passed rather than
      // the "GameObject" fallback in authored, so that Instance can use the template's name.
      object = Instance(*nested, parent, path, name ? name : node.contains("name") ? &authored : nullptr);
      if (!object) return nullptr;
    } else {
      object = isRect ? GameObject::CreateUI(name ? *name : authored, parent)
                      : GameObject::Create(name ? *name : authored, parent);
    }
    if (!parent) object->SetActive(false);  // the root sleeps until its fields are read
    ReadNodeFlags(node, *object, path);
    if (isRect && node.contains("transform")) Report(path, "", "a node has a rect or a transform, not both");
    const char* block = isRect ? "rect" : "transform";
    if (node.contains(block)) {
      // Queued before the node's components and children, so a node's placement is applied ahead
      // of their fields. On a template instance the nested build has already applied its own
      // fields, so only the keys written here replace them.
      pending_.push_back({object->transform(), registry_.Find(isRect ? "RectTransform" : "Transform"), &node[block], path});
    }
    ReadComponents(node, *object, path);
    if (const auto children = node.find("children"); children != node.end()) {
      if (!children->is_array()) {
        Report(path, "", "children must be a list");
      } else {
        // The result is not needed: a child that cannot be built has been reported, and its
        // siblings are still built.
        for (const TemplateJson& child : *children) Build(child, object->transform(), path, nullptr);
      }
    }
    return object;
  }

  // A node made from another template: that template's tree, built on its
  // own (its references stay inside it), named by the node or else after
  // the template; the node's own rect, flags, components and children then
  // apply on top.
  GameObject* Instance(const TemplateJson& assetPath, Transform* parent, const std::string& path,
                       const std::string* name) {
    if (!assetPath.is_string()) {
      Report(path, "", "template must be a content path");
      return nullptr;
    }
    // The depth is 0 in the outermost template, so eight nested levels pass and the ninth is
    // refused. A template that names itself ends here.
    if (g_templateNesting >= kMaxTemplateNesting) {
      Report(path, "", "templates nest too deep at '" + assetPath.get<std::string>() + "'");
      return nullptr;
    }
    const TemplateAsset* asset = AssetDatabase::LoadTemplate(assetPath.get<std::string>());
    if (!asset || asset->isScene()) {
      Report(path, "", "no template '" + assetPath.get<std::string>() + "'");
      return nullptr;
    }
    ++g_templateNesting;
    // Runs a complete build of its own, fields included, before returning. That is why node paths
    // inside the nested template are looked up from its own root and not from this tree's.
    GameObject* object = TemplateBuilder::Instantiate(*asset, parent);
    --g_templateNesting;
    // Instantiate has named the object with a "(Clone)" ending, which is replaced here.
    if (object) object->SetName(name ? *name : asset->name());
    return object;
  }

  void ApplyAllFields() {
    // By now each node and component of this tree exists, so a field on the first child can refer
    // to a node under the last one.
    for (const PendingFields& pending : pending_) ApplyFields(build_, pending);
    pending_.clear();
  }

  // Reports every node that a component needs below its own and the
  // template lacks (or that lacks the component it should carry).
  void CheckRequiredNodes() {
    for (const Requirement& r : required_) {
      for (const ComponentType::RequiredNode& need : r.type->requiredNodes()) {
        // The path is relative to the node that carries the component, not to the template's root.
        const Transform* node = r.object->transform()->Find(need.path);
        if (node == nullptr) {
          Report(r.path, r.type->name(), "needs the node '" + need.path + "'");
          continue;
        }
        // With no component type given, it is enough that the node exists.
        if (need.componentType.empty()) continue;
        const ComponentType* wanted = registry_.Find(need.componentType);
        bool found = false;
        for (const Component* c : node->gameObject()->GetComponents<Component>()) {
          // If the wanted type is not registered, wanted is null and nothing matches, so the need
          // is reported as unmet.
          found = found || (wanted != nullptr && wanted->IsInstance(*c));
        }
        if (!found) Report(r.path, r.type->name(), "needs a " + need.componentType + " on '" + need.path + "'");
      }
    }
    required_.clear();
  }

  // A missing or non-boolean flag counts as active; ReadNodeFlags reports the non-boolean one.
  static bool AuthoredActive(const TemplateJson& node) {
    const auto it = node.find("active");
    return it == node.end() || !it->is_boolean() || it->get<bool>();
  }

 private:
  std::string NodeName(const TemplateJson& node, const std::string& path) {
    if (node.is_object() && node.contains("name")) {
      if (node["name"].is_string()) return node["name"].get<std::string>();
      // The name itself is unusable, so the report shows "?" in its place, as in "Root/?", and the
      // node goes on as "GameObject".
      Report(path.empty() ? "?" : path + "/?", "", "name must be a text");
    }
    return "GameObject";
  }

  void ReadNodeFlags(const TemplateJson& node, GameObject& object, const std::string& path) {
    if (const auto active = node.find("active"); active != node.end()) {
      if (!active->is_boolean()) Report(path, "", "active must be true or false");
      // The root keeps sleeping; its flag is applied when the tree is done.
      if (object.transform()->parent()) object.SetActive(AuthoredActive(node));
    }
    if (const auto layer = node.find("layer"); layer != node.end()) {
      if (const auto value = NumberAs<int>(*layer)) {
        object.SetLayer(*value);
      } else {
        Report(path, "", "layer must be a whole number");
      }
    }
  }

  void ReadComponents(const TemplateJson& node, GameObject& object, const std::string& path) {
    const auto components = node.find("components");
    if (components == node.end()) return;
    if (!components->is_array()) {
      Report(path, "", "components must be a list");
      return;
    }
    for (const TemplateJson& entry : *components) {
      // A malformed entry is skipped on its own, so the node still gets its other components.
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
        Report(path, "", "a component must be an object with a \"type\"");
        continue;
      }
      const std::string typeName = entry["type"].get<std::string>();
      for (const auto& [key, value] : entry.items()) {
        if (key != "type" && key != "fields") Report(path, typeName, "unknown component key '" + key + "'");
      }
      // The node already has its transform, whose fields were queued from the block in Build;
      // adding one as a component is refused.
      if (typeName == "Transform" || typeName == "RectTransform") {
        Report(path, typeName, "written as the node's \"transform\" or \"rect\" block, not as a component");
        continue;
      }
      const ComponentType* type = registry_.Find(typeName);
      if (!type) {
        Report(path, typeName, "unknown component type");
        continue;
      }
      // Added at once and without its fields, so that other nodes' references to it can be
      // resolved in the second pass.
      Component* component = type->AddTo(object);
      if (!component) {
        Report(path, typeName, type->canAdd() ? "could not be added" : "is an abstract type");
        continue;
      }
      if (const auto fields = entry.find("fields"); fields != entry.end()) {
        // &* turns the iterator into a pointer to the JSON value itself, which stays in place in
        // the asset.
        pending_.push_back({component, type, &*fields, path});
      }
      if (!type->requiredNodes().empty()) required_.push_back({&object, type, path});
    }
  }

  void Report(const std::string& path, const std::string& component, const std::string& message) {
    build_.Report({build_.assetPath, path, component, "", message});
  }

  struct Requirement {
    GameObject* object;
    const ComponentType* type;
    std::string path;
  };

  TemplateBuild& build_;
  ComponentRegistry& registry_;
  std::vector<PendingFields> pending_;
  std::vector<Requirement> required_;
};

// Builds one root node: asleep, fields read, then woken as authored.
GameObject* BuildRoot(TemplateBuild& build, const TemplateJson& node, Transform* parent, const std::string* name) {
  NodeBuilder builder(build);
  // The parent is held back on purpose. Build treats a node without a parent as the root, puts it
  // to sleep and leaves its active flag for later.
  GameObject* root = builder.Build(node, nullptr, "", name);
  if (!root) return nullptr;
  // Must come before ApplyAllFields, since ResolveNode searches from this root and fails while it
  // is null.
  build.root = root;
  builder.ApplyAllFields();
  builder.CheckRequiredNodes();
  // Attached while still asleep, so the root wakes in its final place with its fields read.
  if (parent) root->transform()->SetParent(parent, false);
  // A validated tree is left asleep, since Validate destroys it straight away.
  if (!build.validating) root->SetActive(NodeBuilder::AuthoredActive(node));
  return root;
}

}  // namespace

GameObject* TemplateBuilder::Instantiate(const TemplateAsset& asset, Transform* parent) {
  const std::vector<const TemplateJson*> roots = asset.rootNodes();
  // A scene is refused even when it has exactly one root, because it has to go through LoadScene.
  if (asset.isScene() || roots.size() != 1) {
    Debug::LogError("Template " + asset.assetPath() + " is not a single-node template");
    return nullptr;
  }
  TemplateBuild build(asset.assetPath(), nullptr);
  // "HomeForm" gives "HomeForm(Clone)", whatever name the root node carries in the JSON.
  const std::string name = asset.name() + "(Clone)";
  return BuildRoot(build, *roots.front(), parent, &name);
}

std::vector<GameObject*> TemplateBuilder::LoadScene(const TemplateAsset& asset) {
  std::vector<GameObject*> built;
  if (!asset.isScene()) {
    Debug::LogError("Template " + asset.assetPath() + " is not a scene");
    return built;
  }
  const TemplateJson& json = asset.json();
  const bool named = json.is_object() && json.contains("name") && json["name"].is_string();
  // Switches before any root is built, so the roots are created after the change. An asset without
  // a usable "name" lends its own.
  Scene::SwitchTo(named ? json["name"].get<std::string>() : asset.name());
  for (const TemplateJson* node : asset.rootNodes()) {
    // Each root has its own build, so node paths do not reach from one root into another. A root
    // is finished and woken before the next is begun.
    TemplateBuild build(asset.assetPath(), nullptr);
    if (GameObject* root = BuildRoot(build, *node, nullptr, nullptr)) built.push_back(root);
  }
  return built;
}

std::vector<TemplateProblem> TemplateBuilder::Validate(const TemplateAsset& asset) {
  // One build covers all the roots, so their problems gather in a single list.
  TemplateBuild build(asset.assetPath(), nullptr, true);
  const std::vector<const TemplateJson*> roots = asset.rootNodes();
  // Without this, a scene lacking its roots would skip the loop below and come back with no
  // problems.
  if (roots.empty()) build.Report({asset.assetPath(), "", "", "", asset.isScene() ? "a scene needs a \"roots\" list" : "no node"});
  for (const TemplateJson* node : roots) {
    // The previous root has been destroyed by now, so its pointer must not be left for the next
    // one.
    build.root = nullptr;
    if (GameObject* root = BuildRoot(build, *node, nullptr, nullptr)) DestroyImmediate(root);
  }
  return build.problems;
}

}  // namespace Engine
