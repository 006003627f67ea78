#pragma once

#include <memory>

#include "engine/timer/Timer.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/AnalyticsBase.h"

namespace QZ::Main {

class BuiltinDataComponent;
class BuiltinDataComponentGame;

// The game's entry behaviour on the launch scene's entry object. At start it
// fills the component registry with the framework's components and the
// game's own, hooks the engine log, fixes the frame rate and starts a
// once-a-second counter; it pauses audio with the application and records
// the quit time.
class GameEntry : public GameEntryBase {
 public:
  GameEntry() = default;
  ~GameEntry() override;
  ENGINE_CLONEABLE(GameEntry)

  // The game's own components, filled at start.
  static BuiltinDataComponentGame* BuiltinDataGame() { return Refs().builtinDataGame; }
  static void SetBuiltinDataGame(BuiltinDataComponentGame* value) { Refs().builtinDataGame = value; }
  static BuiltinDataComponent* BuiltinData() { return Refs().builtinData; }
  static void SetBuiltinData(BuiltinDataComponent* value) { Refs().builtinData = value; }
  // The analytics facade, made at start.
  static AnalyticsBase* Analytics() { return Refs().analytics.get(); }
  // The canvas scaler's match-width-or-height value as found at start.
  static float OriginalMatchWidthOrHeight() { return Refs().originalMatchWidthOrHeight; }

  // One counter step: 0, 1, ..., 60, then 0 again. Nothing reads it.
  void TimeRepeat();
  float CurrentOLTime() const { return currentOLTime; }

 protected:
  void Start() override;
  void OnDestroy() override;
  // Atlases that templates ask for load under the "UI" root, the entities' ones
  // (a name without a module) from Entity/Atlas.
  Engine::SpriteAtlasManager::AtlasRequested AtlasRequestHandler() const override;

 private:
  struct GameRefs {
    BuiltinDataComponentGame* builtinDataGame = nullptr;
    BuiltinDataComponent* builtinData = nullptr;
    std::unique_ptr<AnalyticsBase> analytics;
    float originalMatchWidthOrHeight = 0.0f;
  };
  static GameRefs& Refs();

  static void InitBuiltinComponents();
  static void InitCustomComponents();
  static void OnApplicationPause(bool paused);
  static void OnApplicationQuit();

  float currentOLTime = 0.0f;
  float maxOLTime = 60.0f;
  Engine::Timer repeat_;
  int pauseListener_ = 0;
  int quitListener_ = 0;
};

}  // namespace QZ::Main
