#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// The framework's base settings: game speed (the engine's time scale, so
// timers and tweens follow it too), frame rate and the run flags.
class BaseComponent : public FrameworkComponent {
 public:
  static constexpr int kPriority = 1000;
  BaseComponent() : FrameworkComponent(kPriority) {}

  // Resources are read straight from the content folder (the editor mode).
  bool EditorResourceMode() const { return editorResourceMode_; }
  void SetEditorResourceMode(bool value) { editorResourceMode_ = value; }

  // Forwarded to the application.
  int FrameRate() const;
  void SetFrameRate(int fps);
  bool RunInBackground() const;
  void SetRunInBackground(bool value);
  bool NeverSleep() const { return neverSleep_; }
  void SetNeverSleep(bool value) { neverSleep_ = value; }

  // Negative speeds count as 0.
  float GameSpeed() const { return gameSpeed_; }
  void SetGameSpeed(float speed);
  bool IsGamePaused() const { return gameSpeed_ <= 0.0f; }
  bool IsNormalGameSpeed() const { return gameSpeed_ == 1.0f; }
  // Pause remembers the speed that Resume brings back.
  void PauseGame();
  void ResumeGame();
  void ResetNormalGameSpeed() { SetGameSpeed(1.0f); }

  void Shutdown() override { ResetNormalGameSpeed(); }

 private:
  bool editorResourceMode_ = false;
  bool neverSleep_ = true;
  float gameSpeed_ = 1.0f;
  float gameSpeedBeforePause_ = 1.0f;
};

}  // namespace Framework
