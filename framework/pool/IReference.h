#pragma once

namespace Framework {

// A record that ReferencePool recycles. Clear runs when the record goes back
// to the pool and must leave it as fresh as a newly made one.
class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace Framework
