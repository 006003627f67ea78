#include "runtime/config/GameEntryBase.h"

#include "framework/base/FrameworkEntry.h"
#include "runtime/core/EngineRun.h"

namespace QZ {

namespace {

std::function<void()>& CacheCleaner() {
  static std::function<void()> cleaner;
  return cleaner;
}

}  // namespace

GameEntryBase::SlotTable& GameEntryBase::Slots() {
  static SlotTable slots;
  static const bool registered = [] {
    OnNewEngineRun([] { slots = SlotTable{}; });
    return true;
  }();
  (void)registered;
  return slots;
}

void GameEntryBase::Init() {
  SlotTable& s = Slots();
  const SlotTable kept = s;
  s = SlotTable{};
  s.QZConfig = kept.QZConfig;
  s.UICamera = kept.UICamera;
  s.MainCamera = kept.MainCamera;
  s.CanvasScaler = kept.CanvasScaler;
  s.Interpreter = kept.Interpreter;
}

void GameEntryBase::SetCacheCleaner(std::function<void()> cleaner) { CacheCleaner() = std::move(cleaner); }

void GameEntryBase::Shutdown(Framework::ShutdownType shutdownType) {
  if (shutdownType != Framework::ShutdownType::None && CacheCleaner()) CacheCleaner()();
  Framework::FrameworkEntry::Shutdown(shutdownType);
}

void GameEntryBase::OnDestroy() { Framework::FrameworkEntry::Shutdown(Framework::ShutdownType::None); }

}  // namespace QZ
