#pragma once

#include "framework/pool/IReference.h"

namespace Framework {

// Base of every event of the event hub. Events are pooled records: take
// them from ReferencePool (GameEvent<T>::Acquire), fill every field, fire
// them once; the hub gives them back to the pool after delivery.
class GameEventArgs : public IReference {
 public:
  virtual int Id() const = 0;
};

namespace Detail {
int NextEventId();
}

// Gives an event class T (declared `class T : public GameEvent<T>`) one
// process-wide id and pooled acquisition. The ids are handed out from
// 0x10000000 up, away from the small ids that general events choose per
// instance.
template <class T>
class GameEvent : public GameEventArgs {
 public:
  static int EventId() {
    static const int id = Detail::NextEventId();
    return id;
  }
  int Id() const override { return EventId(); }

  static T* Acquire();
};

}  // namespace Framework

#include "framework/pool/ReferencePool.h"

template <class T>
T* Framework::GameEvent<T>::Acquire() {
  return ReferencePool::Acquire<T>();
}
