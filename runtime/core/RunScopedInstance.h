#pragma once

#include "runtime/core/EngineRun.h"
#include "runtime/core/QZInstance.h"

namespace QZ {

// A manager or service: a lazy singleton whose state belongs to one engine run.
// It reads its tables and saved records from that run's components, so a
// new run (a restart, or the next test) drops it and the next access makes
// it again from the new run's data.
template <class T>
class RunScopedInstance : public QZInstance<T> {
 protected:
  RunScopedInstance() {
    static const bool registered = [] {
      OnNewEngineRun([] { QZInstance<T>::ReleaseInstance(); });
      return true;
    }();
    (void)registered;
  }
};

}  // namespace QZ
