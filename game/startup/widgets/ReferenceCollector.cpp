/*
 * Looks up objects by key in a map built from the entry list.
 */
#include "game/startup/widgets/ReferenceCollector.h"

namespace QZ::Main {

Engine::GameObject* ReferenceCollector::GetObject(const std::string& key) const {
  const auto it = dict_.find(key);
  return it == dict_.end() ? nullptr : it->second.get();
}

void ReferenceCollector::SetData(std::vector<ReferenceCollectorData> entries) {
  data_ = std::move(entries);
  OnAfterDeserialize();
}

void ReferenceCollector::OnAfterDeserialize() {
  dict_.clear();
  // Entries ("a", X) and ("a", Y) leave X, since try_emplace keeps an existing key.
  for (const ReferenceCollectorData& entry : data_) dict_.try_emplace(entry.key, entry.gameObject);
}

}  // namespace QZ::Main
