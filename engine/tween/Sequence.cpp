/*
 * Fills the timeline of a SequenceCore through a copyable handle. The adding methods fetch the
 * core through sequence() and do nothing when it is empty or killed; the core decides whether an
 * item is accepted.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceCore>();
  TweenManager::Instance().Add(core);
  return Sequence(std::move(core));
}

// The cast relies on the core having been made by Create; a null result stays null.
SequenceCore* Sequence::sequence() const { return static_cast<SequenceCore*>(editable()); }

// A refused tween is logged and leaves the timeline as it was.
void Sequence::Place(double at, const Tween& tween) {
  SequenceCore* s = sequence();
  if (!s) return;
  if (!s->Insert(at, tween.core())) {
    Debug::LogError("Sequence: a tween that is empty, killed, already placed or already started cannot be added");
  }
}

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceCore* s = sequence()) Place(s->end(), tween);
  return *this;
}

// Intervals and callbacks move lastStart too: after AppendInterval, Join places the tween at the
// start of that interval.
Sequence& Sequence::Join(const Tween& tween) {
  if (SequenceCore* s = sequence()) Place(s->lastStart(), tween);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->Extend(seconds);
  return *this;
}

// Later Append and Join calls use the shifted times.
Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = sequence()) s->ShiftAll(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* s = sequence()) s->InsertCallback(s->end(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (SequenceCore* s = sequence()) s->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace Engine
