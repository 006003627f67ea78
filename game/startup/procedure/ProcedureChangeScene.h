#pragma once

#include "framework/event/EventHandler.h"
#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

// Loads another engine scene by its SceneInfo row (the procedure data
// "NextSceneId"): stops sounds, hides entities and unloads the loaded
// scenes first. The game does not enter it.
class ProcedureChangeScene : public ProcedureBase {
 public:
  static constexpr int MenuSceneId = 1;

  bool UseNativeDialog() const override { return false; }
  bool IsChangeSceneComplete() const { return m_IsChangeSceneComplete; }

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void OnLoadSceneSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneFailure(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneUpdate(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneDependencyAsset(const void* sender, const Framework::GameEventArgs& e);
  void SubscribeSceneEvents(bool subscribe);

  bool m_ChangeToMenu = false;
  bool m_IsChangeSceneComplete = false;
  int m_BackgroundMusicId = 0;
};

}  // namespace QZ::Main
