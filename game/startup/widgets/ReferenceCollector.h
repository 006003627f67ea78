#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace QZ::Main {

// One entry of a reference collector, filled in the template.
struct ReferenceCollectorData {
  std::string key;
  Engine::Ref<Engine::GameObject> gameObject;
};

// Orders entries by ordinal comparison of their keys.
struct ReferenceCollectorDataComparer {
  bool operator()(const ReferenceCollectorData& a, const ReferenceCollectorData& b) const { return a.key < b.key; }
};

// A key-to-object table filled in the template (item templates of a list,
// for example). The first entry of a key wins.
class ReferenceCollector : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ReferenceCollector)
  ReferenceCollector() = default;

  Engine::GameObject* GetObject(const std::string& key) const;
  // The object under the key when it carries a T (or is one); else none.
  template <class T>
  T* Get(const std::string& key) const {
    Engine::GameObject* object = GetObject(key);
    if (object == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return object;
    } else {
      return object->GetComponent<T>();
    }
  }

  // Rebuilds the lookup from the entries, in list order.
  void OnAfterDeserialize();
  void SetData(std::vector<ReferenceCollectorData> entries);
  const std::vector<ReferenceCollectorData>& data() const { return data_; }

 protected:
  ReferenceCollector(const ReferenceCollector& other) = default;

 private:
  std::vector<ReferenceCollectorData> data_;
  std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> dict_;
};

}  // namespace QZ::Main
