#pragma once

#include <string>

namespace Framework {

class ObjectPoolBase;

// A pooled object: it wraps a target (a form or entity instance, ...) that
// the pool hands out and takes back by name. Release frees the target.
class ObjectBase {
 public:
  virtual ~ObjectBase() = default;
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  const std::string& Name() const { return name_; }
  void* Target() const { return target_; }
  // A locked object is never released by the pool's clean-ups.
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  // Lower priorities are released first.
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  // Real time (seconds since start-up) of the last spawn or unspawn.
  double LastUseTime() const { return lastUseTime_; }

  // An object may veto its release for reasons of its own.
  virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // isShutdown: the whole pool is going away.
  virtual void Release(bool isShutdown) = 0;

 protected:
  ObjectBase(std::string name, void* target, bool locked = false, int priority = 0)
      : name_(std::move(name)), target_(target), locked_(locked), priority_(priority) {}

 private:
  friend class ObjectPoolBase;
  std::string name_;
  void* target_;
  bool locked_;
  int priority_;
  double lastUseTime_ = 0.0;
};

}  // namespace Framework
