#pragma once

#include "runtime/core/EngineRun.h"

namespace QZ::Hotfix {

class HFInstanceInterface {
 public:
  virtual ~HFInstanceInterface() = default;
  virtual void InitData() = 0;
  virtual void ResetData() = 0;
};

// The layer's lazy singleton: made with T's public constructor and given
// InitData on first use; it lives until the engine run ends (for the game, the
// process; a restart or the next test makes it again). The object is stored
// before InitData runs, so a re-entrant Instance() returns the same object.
template <class T>
class HFInstance : public HFInstanceInterface {
 public:
  static T& Instance() {
    if (m_instance == nullptr) {
      static const bool registered = [] {
        OnNewEngineRun([] {
          delete m_instance;
          m_instance = nullptr;
        });
        return true;
      }();
      (void)registered;
      m_instance = new T();
      static_cast<HFInstanceInterface*>(m_instance)->InitData();
    }
    return *m_instance;
  }

  void InitData() override {}
  virtual void Init() {}
  void ResetData() override {}

 private:
  static inline T* m_instance = nullptr;
};

}  // namespace QZ::Hotfix
