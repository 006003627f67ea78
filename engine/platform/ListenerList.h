#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/SafeInvoke.h"

namespace Engine {

// Callbacks of one notification. Ids are given by the caller so that several
// lists can share one id space. Invoke calls the listeners present when it
// starts and not removed since; one that throws is reported and the others
// still run.
template <class... Args>
class ListenerList {
 public:
  void Add(int id, std::function<void(Args...)> fn) {
    if (fn) entries_.push_back({id, std::move(fn)});
  }
  bool Remove(int id) { return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0; }
  void Clear() { entries_.clear(); }
  bool Contains(int id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return true;
    }
    return false;
  }
  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (Contains(entry.id)) SafeInvoke([&] { entry.fn(args...); });
    }
  }

 private:
  struct Entry {
    int id;
    std::function<void(Args...)> fn;
  };
  std::vector<Entry> entries_;
};

}  // namespace Engine
