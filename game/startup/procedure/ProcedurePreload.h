#pragma once

#include <map>
#include <string>

#include "framework/event/EventHandler.h"
#include "game/startup/procedure/ProcedureBase.h"

namespace QZ::Main {

// Loads what the game needs before the lobby: the 26 content tables, the 9
// sprite atlases and the dictionary "Default", all at once; when every load
// has answered it enters the main procedure and tells the boot loading
// screen to start the login sequence. A table or dictionary that fails to
// load is offered in the retry dialog; a failed atlas does not hold the
// start-up up.
class ProcedurePreload : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

  // Loads still waiting for their answer.
  int PendingCount() const;

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void PreloadResources();
  void LoadDataTable(const std::string& name);
  void LoadAtlas(const std::string& name);
  void LoadDictionary(const std::string& name);

  void OnLoadDataTableSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadDataTableFailure(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadDictionarySuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadDictionaryFailure(const void* sender, const Framework::GameEventArgs& e);

  // Load key (asset path, or "Atlas." + name) -> answered.
  std::map<std::string, bool> m_LoadedFlag;
  int visit_ = 0;
};

}  // namespace QZ::Main
