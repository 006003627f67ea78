#pragma once

#include <any>

#include "engine/core/Object.h"
#include "framework/event/GameEventArgs.h"
#include "framework/ui/UIForm.h"

namespace Framework {

// A form opened. Fired (queued) by the UI component right after the form's
// OnOpen. The form may be closed again (or even open anew from the pool) by
// the time the event is delivered: SerialId is the one of this open.
class OpenUIFormSuccessEventArgs : public GameEvent<OpenUIFormSuccessEventArgs> {
 public:
  int SerialId = 0;
  Engine::Ref<Framework::UIForm> UIForm;
  // Seconds from the open request to the open.
  float Duration = 0.0f;
  std::any UserData;

  void Clear() override {
    SerialId = 0;
    UIForm = nullptr;
    Duration = 0.0f;
    UserData.reset();
  }
};

}  // namespace Framework
