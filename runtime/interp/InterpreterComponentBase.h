#pragma once

#include "framework/base/FrameworkComponent.h"

namespace QZ {

// The base of the game's interpreter component, registered in GameEntryBase
// as Interpreter. Its one flag tells whether hot-update code runs in the
// interpreter (the classes registered with an InterpreterDomain) rather than as
// native code; the native game runs it natively.
class InterpreterComponentBase : public Framework::FrameworkComponent {
 public:
  InterpreterComponentBase() = default;

  bool RunsInInterpreter() const { return m_RunsInInterpreter; }
  void SetRunsInInterpreter(bool value) { m_RunsInInterpreter = value; }

 protected:
  bool m_RunsInInterpreter = false;
};

}  // namespace QZ
