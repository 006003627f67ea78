#pragma once

namespace QZ {

class QZInstanceInterface {
 public:
  virtual ~QZInstanceInterface() = default;
  virtual void InitData() = 0;
};

// Lazy process-wide singleton of a manager or service. The object is stored
// before its InitData runs, so an access to Instance() from inside InitData
// (directly or through another manager it wakes) returns the same object and
// never makes a second one: managers initialise in the order of first access.
//
// T derives from QZInstance<T> and keeps its constructor protected.
template <class T>
class QZInstance : public QZInstanceInterface {
 public:
  static T& Instance() {
    if (instance_ == nullptr) {
      instance_ = new Maker();
      static_cast<QZInstanceInterface*>(instance_)->InitData();
    }
    return *instance_;
  }

  static bool HasInstance() { return instance_ != nullptr; }

  // Drops the object (after its DoDestroy); the next access makes a new one.
  // The game never does this; tests and an engine restart do.
  static void ReleaseInstance() {
    T* old = instance_;
    instance_ = nullptr;
    if (old != nullptr) {
      static_cast<QZInstance*>(old)->DoDestroy();
      delete old;
    }
  }

  QZInstance(const QZInstance&) = delete;
  QZInstance& operator=(const QZInstance&) = delete;

 protected:
  QZInstance() = default;
  void InitData() override {}
  virtual void DoDestroy() {}

 private:
  // Reaches T's protected constructor without T naming us a friend.
  struct Maker final : T {
    Maker() = default;
  };

  static inline T* instance_ = nullptr;
};

// The second singleton base: created on first access, no hook.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (instance_ == nullptr) instance_ = new T();
    return *instance_;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace QZ
