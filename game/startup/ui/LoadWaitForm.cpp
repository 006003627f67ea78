/*
 * Shows or removes the wait overlay and runs its time-out as an engine task. OnShow stops the task
 * of the previous call before anything else, so an old time-out cannot end a newer wait.
 */
#include "game/startup/ui/LoadWaitForm.h"

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace QZ::Main {

void LoadWaitForm::Awake() {
  if (Engine::Transform* title = transform()->Find("Main/Title")) loadText = title->gameObject()->GetComponent<Engine::Text>();
}

void LoadWaitForm::OnShow(bool show, const std::string& tip, float timeOut, std::function<void()> complete) {
  if (co) Engine::StopTask(co);
  co = {};
  if (!show) {
    Complete = nullptr;
    Engine::Destroy(gameObject());
    return;
  }
  auto* canvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(SortingOrder);
  // Stored before the task starts, because StartLoad takes the completion from this member.
  Complete = std::move(complete);
  co = Engine::StartTask(*this, StartLoad(tip, timeOut));
}

// The tip is taken by value, so the coroutine owns its text whatever becomes of the caller's
// string.
Engine::Task LoadWaitForm::StartLoad(std::string tip, float timeOut) {
  if (loadText) loadText->SetText(tip);
  if (timeOut == NoTimeOut) co_return;
  co_await Engine::WaitForSeconds{timeOut};
  const std::function<void()> complete = std::move(Complete);
  Complete = nullptr;
  if (complete) complete();
  Engine::Destroy(gameObject());
}

}  // namespace QZ::Main
