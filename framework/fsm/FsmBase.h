#pragma once

#include <string>

namespace Framework {

// What FsmComponent needs of a machine, whatever its owner type.
class FsmBase {
 public:
  virtual ~FsmBase() = default;
  const std::string& Name() const { return name_; }
  virtual bool IsRunning() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  // Leaves the current state (as a shutdown) and destroys every state.
  virtual void Shutdown() = 0;

 protected:
  explicit FsmBase(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace Framework
