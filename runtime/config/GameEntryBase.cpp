/*
 * Keeps the single slot table behind the registry's accessors and links the entry component's life
 * to atlas requests and framework shutdown. Slots creates the table on first use and registers its
 * reset for new engine runs.
 */
#include "runtime/config/GameEntryBase.h"

#include "framework/base/FrameworkEntry.h"
#include "runtime/core/EngineRun.h"
#include "runtime/ui/UIUtils.h"

namespace QZ {

namespace {

// Unlike the slots, the cleaner is not reset by a new engine run.
std::function<void()>& CacheCleaner() {
  static std::function<void()> cleaner = &UIUtils::CleanCache;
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
  // The copy must be taken before the wipe. A slot added later is cleared by Init unless it is
  // restored below.
  const SlotTable kept = s;
  s = SlotTable{};
  s.QZConfig = kept.QZConfig;
  s.UICamera = kept.UICamera;
  s.MainCamera = kept.MainCamera;
  s.CanvasScaler = kept.CanvasScaler;
  s.Interpreter = kept.Interpreter;
}

void GameEntryBase::Clear() { Slots() = SlotTable{}; }

void GameEntryBase::SetCacheCleaner(std::function<void()> cleaner) { CacheCleaner() = std::move(cleaner); }

void GameEntryBase::Shutdown(Framework::ShutdownType shutdownType) {
  // An empty cleaner is allowed and skipped.
  if (shutdownType != Framework::ShutdownType::None && CacheCleaner()) CacheCleaner()();
  Framework::FrameworkEntry::Shutdown(shutdownType);
}

void GameEntryBase::OnEnable() {
  // Zero means not registered, so a repeated enable adds no second handler.
  if (atlasRequestHandler_ == 0) atlasRequestHandler_ = Engine::SpriteAtlasManager::AddAtlasRequested(AtlasRequestHandler());
}

void GameEntryBase::OnDisable() {
  if (atlasRequestHandler_ == 0) return;
  Engine::SpriteAtlasManager::RemoveAtlasRequested(atlasRequestHandler_);
  atlasRequestHandler_ = 0;
}

Engine::SpriteAtlasManager::AtlasRequested GameEntryBase::AtlasRequestHandler() const {
  return [](const std::string& atlasName, Engine::SpriteAtlasManager::AtlasCallback answer) {
    UIUtils::ReplaceAtlas2(atlasName, std::move(answer));
  };
}

// Calls the framework directly, so the cache cleaner does not run here.
void GameEntryBase::OnDestroy() { Framework::FrameworkEntry::Shutdown(Framework::ShutdownType::None); }

}  // namespace QZ
