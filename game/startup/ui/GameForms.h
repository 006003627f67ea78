#pragma once

#include <any>
#include <functional>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/ui/UIFormId.h"
#include "game/startup/ui/UiFormOpenType.h"

namespace QZ::Main {

// The one door through which the game's managers open forms by id (at once,
// queued, or at the head of the queue): the UI manager's, or a replacement
// opener when one is set (a run that records what opens). A run without a
// UI component (a headless logic run) opens nothing, and the request is
// logged.
class GameForms : public RunScopedInstance<GameForms> {
 public:
  using Opener = std::function<void(UIFormId, std::any, UiFormOpenType)>;

  Opener opener;

  // False when no form system is there to open it. Otherwise
  // `onNotOpened` (may be empty) runs once if the request turns out not to
  // open after all: refused, skipped by the queue, or its template failed
  // to load; a queued request is not shown yet when this returns.
  static bool Open(UIFormId formId, std::any userData, UiFormOpenType openType,
                   std::function<void()> onNotOpened = {});

 protected:
  GameForms() = default;
};

}  // namespace QZ::Main
