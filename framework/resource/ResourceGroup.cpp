#include "framework/resource/ResourceGroup.h"

namespace Framework {

int ResourceGroup::ReadyCount() const {
  int count = 0;
  for (const ResourceEntry* entry : entries_) count += entry->Ready() ? 1 : 0;
  return count;
}

int64_t ResourceGroup::TotalLength() const {
  int64_t length = 0;
  for (const ResourceEntry* entry : entries_) length += entry->info.Length;
  return length;
}

int64_t ResourceGroup::ReadyLength() const {
  int64_t length = 0;
  for (const ResourceEntry* entry : entries_) length += entry->Ready() ? entry->info.Length : 0;
  return length;
}

int64_t ResourceGroup::TotalZipLength() const {
  int64_t length = 0;
  for (const ResourceEntry* entry : entries_) length += entry->info.ZipLength;
  return length;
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
