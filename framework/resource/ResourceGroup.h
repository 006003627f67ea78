#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/resource/ResourceEntry.h"

namespace Framework {

// The resources of the checked version list that name one group. The
// counts follow the updates as they happen. The group lives until the next
// resource check.
class ResourceGroup {
 public:
  explicit ResourceGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // Every resource of the group is on hand.
  bool Ready() const { return ReadyCount() == TotalCount(); }
  int TotalCount() const { return static_cast<int>(entries_.size()); }
  int ReadyCount() const;
  // Byte lengths of the files, and of their downloads.
  int64_t TotalLength() const;
  int64_t ReadyLength() const;
  int64_t TotalZipLength() const;
  // ReadyLength over TotalLength; 1 for a group without bytes.
  float Progress() const;
  std::vector<std::string> ResourceNames() const;

  // The entry must outlive the group (the updater keeps both).
  void Add(const ResourceEntry* entry) { entries_.push_back(entry); }
  const std::vector<const ResourceEntry*>& Entries() const { return entries_; }

 private:
  template <class F>
  int64_t SumOf(F valueOf) const;

  std::string name_;
  std::vector<const ResourceEntry*> entries_;
};

}  // namespace Framework
