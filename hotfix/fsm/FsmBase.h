#pragma once

#include <string>
#include <typeinfo>

namespace QZ::Hotfix {

// What every state machine of the layer tells about itself.
class FsmBase {
 public:
  explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
  virtual ~FsmBase() = default;

  virtual const std::string& Name() const { return m_Name; }
  // The owner type's full name, followed by "." and the name when there is one.
  virtual std::string FullName() const;
  virtual const std::type_info& OwnerType() const = 0;
  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual bool IsDestroyed() const = 0;
  virtual std::string CurrentStateName() const = 0;
  virtual float CurrentStateTime() const = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 protected:
  std::string m_Name;
};

}  // namespace QZ::Hotfix
