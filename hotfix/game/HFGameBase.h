#pragma once

namespace Framework {
class GameEventArgs;
}

namespace QZ::Hotfix {

enum class HFGameMode { Arcade = 0, Survival = 1 };

// A game mode of the layer.
class HFGameBase {
 public:
  virtual ~HFGameBase() = default;

  virtual HFGameMode GameMode() const = 0;
  virtual void Initialize() {}
  virtual void Shutdown() {}
  virtual void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnShowEntitySuccess(const void* /*sender*/, const Framework::GameEventArgs& /*e*/) {}
  // Logs "Show entity failure with error message '{0}'.".
  virtual void OnShowEntityFailure(const void* sender, const Framework::GameEventArgs& e);
  virtual void OnGameOver(const void* /*sender*/, const Framework::GameEventArgs& /*e*/) {}

  bool gameing = false;
};

// The arcade mode: its shutdown hides every entity and lets the pools and
// the resources no longer used go.
class HFArcadeGame final : public HFGameBase {
 public:
  HFGameMode GameMode() const override { return HFGameMode::Arcade; }
  void Shutdown() override;
  void OnBattleEvent(const void* /*sender*/, const Framework::GameEventArgs& /*e*/) {}
};

}  // namespace QZ::Hotfix
