#include "framework/resource/ResourceGroup.h"

namespace Framework {

template <class F>
int64_t ResourceGroup::SumOf(F valueOf) const {
  int64_t sum = 0;
  for (const ResourceEntry* entry : entries_) sum += valueOf(*entry);
  return sum;
}

int ResourceGroup::ReadyCount() const {
  return static_cast<int>(SumOf([](const ResourceEntry& e) { return e.Ready() ? 1 : 0; }));
}

int64_t ResourceGroup::TotalLength() const {
  return SumOf([](const ResourceEntry& e) { return e.info.Length; });
}

int64_t ResourceGroup::ReadyLength() const {
  return SumOf([](const ResourceEntry& e) { return e.Ready() ? e.info.Length : 0; });
}

int64_t ResourceGroup::TotalZipLength() const {
  return SumOf([](const ResourceEntry& e) { return e.info.ZipLength; });
}

float ResourceGroup::Progress() const {
  const int64_t total = TotalLength();
  return total > 0 ? static_cast<float>(static_cast<double>(ReadyLength()) / static_cast<double>(total)) : 1.0f;
}

std::vector<std::string> ResourceGroup::ResourceNames() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const ResourceEntry* entry : entries_) names.push_back(entry->info.Name);
  return names;
}

}  // namespace Framework
