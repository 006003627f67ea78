#pragma once

#include <functional>

namespace QZ {

// Runs `onNewRun` each time the engine starts a new run (Engine::Loop::Start):
// process-wide state that belongs to one run (the clock's start mark, stores
// read from the settings component) forgets itself there. Register once.
void OnNewEngineRun(std::function<void()> onNewRun);

}  // namespace QZ
