#pragma once

#include <any>
#include <memory>

namespace QZ {

class InterpretedInstance;

// The small host interfaces that classes of the hot-update layer implement
// through the adaptors: the shapes of a step-wise asynchronous method, of a
// sequence and its enumerator, of a disposable object and of an equality.

class IAsyncStateMachine {
 public:
  virtual ~IAsyncStateMachine() = default;
  virtual void MoveNext() = 0;
  virtual void SetStateMachine(IAsyncStateMachine* stateMachine) = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// An enumerator over boxed values: MoveNext advances (false at the end),
// Current is the value reached (none before the first advance).
class IEnumerator {
 public:
  virtual ~IEnumerator() = default;
  virtual bool MoveNext() = 0;
  virtual void Reset() = 0;
  virtual std::any Current() const = 0;
};

// The same over objects of the hot-update layer.
class IEnumeratorOfInstances : public IEnumerator {};

class IEnumerable {
 public:
  virtual ~IEnumerable() = default;
  virtual std::shared_ptr<IEnumerator> GetEnumerator() = 0;
};

class IEnumerableOfInstances : public IEnumerable {
 public:
  virtual std::shared_ptr<IEnumeratorOfInstances> GetInstanceEnumerator() = 0;
};

class IEquatableOfInstances {
 public:
  virtual ~IEquatableOfInstances() = default;
  virtual bool Equals(const std::shared_ptr<InterpretedInstance>& other) = 0;
};

}  // namespace QZ
