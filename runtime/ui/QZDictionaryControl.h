#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "runtime/ui/QZInspectorDictionary.h"

namespace QZ {

// Lists of transforms by key, filled in a template.
class QZDictionaryControl : public Engine::Behaviour {
 public:
  using TransformList = std::vector<Engine::Ref<Engine::Transform>>;

  // The list under the key; an empty list for an absent key.
  const TransformList& operator[](const std::string& key) const {
    static const TransformList kEmpty;
    const TransformList* list = m_Value.Find(key);
    return list ? *list : kEmpty;
  }
  int Count() const { return m_Value.Count(); }
  int ListCount(const std::string& key) const { return static_cast<int>((*this)[key].size()); }
  bool ContainsKey(const std::string& key) const { return m_Value.ContainsKey(key); }

  QZInspectorDictionary<TransformList> m_Value;

  ENGINE_CLONEABLE(QZDictionaryControl)
};

}  // namespace QZ
