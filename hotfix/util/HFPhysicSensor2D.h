#pragma once

#include <functional>

namespace Engine {
class Collider2D;
}

namespace QZ::Hotfix {

// A 2D contact between two of the engine's 2D colliders: the sensor's own and the other one.
struct HFCollision2D {
  Engine::Collider2D* collider = nullptr;
  Engine::Collider2D* otherCollider = nullptr;
};

// What a host calls on 2D contact: collisions begin, end and persist,
// triggers are entered, left and occupied. All empty here.
class HFPhysicSensor2D {
 public:
  virtual ~HFPhysicSensor2D() = default;
  virtual void OnCollisionEnter2D(const HFCollision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const HFCollision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const HFCollision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Engine::Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Engine::Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Engine::Collider2D* /*other*/) {}
};

// A 2D sensor whose contacts run the callbacks that are set.
class HFPhysicSensor2DCustom : public HFPhysicSensor2D {
 public:
  void OnCollisionEnter2D(const HFCollision2D& collision) override { Run(onCollisionEnter, collision); }
  void OnCollisionExit2D(const HFCollision2D& collision) override { Run(onCollisionExit, collision); }
  void OnCollisionStay2D(const HFCollision2D& collision) override { Run(onCollisionStay, collision); }
  void OnTriggerEnter2D(Engine::Collider2D* other) override { Run(onTriggerEnter, other); }
  void OnTriggerExit2D(Engine::Collider2D* other) override { Run(onTriggerExit, other); }
  void OnTriggerStay2D(Engine::Collider2D* other) override { Run(onTriggerStay, other); }

  std::function<void(const HFCollision2D&)> onCollisionEnter;
  std::function<void(const HFCollision2D&)> onCollisionExit;
  std::function<void(const HFCollision2D&)> onCollisionStay;
  std::function<void(Engine::Collider2D*)> onTriggerEnter;
  std::function<void(Engine::Collider2D*)> onTriggerExit;
  std::function<void(Engine::Collider2D*)> onTriggerStay;

 private:
  template <class F, class A>
  static void Run(const F& callback, const A& argument) {
    if (callback) callback(argument);
  }
};

}  // namespace QZ::Hotfix
