#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hotfix/game/HFGameBase.h"
#include "hotfix/procedure/ProcedureBase.h"

namespace Framework {
class GameEventArgs;
}

namespace QZ::Hotfix {

// The four tables every run of the layer preloads, in this order.
struct HFDataTableNameList {
  static constexpr std::array<const char*, 4> DataTableNames = {"EntityInfo", "SceneInfo", "SoundInfo", "UIFormInfo"};
};

// Names to preload beyond the tables (none yet).
struct HFPreloadingData {
  static inline const std::vector<std::string> UIForms;
  static inline const std::vector<std::string> Entities;
  static inline const std::vector<std::string> Atlases;
};

struct HFAtlasNameList {
  static constexpr std::array<const char*, 9> AtlasNames = {
      "Common_buttonAtlas", "Common_CommonAtlas", "Common_CountryAtlas",       "Common_HeadAtlas", "Common_iconAtlas",
      "Common_mainAtlas",   "Common_OtherAtlas",  "Common_slotMachinesAtlas", "Common_tableAtlas"};
};

enum class SceneId { Undefined = 0, TestScene = 1 };

// Waits DelayTime seconds of the machine's scaled time, then preloads.
class HFProcedureEntry final : public ProcedureBase {
 public:
  explicit HFProcedureEntry(float delayTime = 0.5f) : DelayTime(delayTime) {}
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;

  float delay = 0.0f;
  float DelayTime;
};

// Loads the four tables, the layer's own form table and the gray material,
// then goes to the main procedure. A table or material that fails to load
// ends the preload with a logged error: the procedure stops waiting and
// never reaches the main one.
class HFProcedurePreload final : public ProcedureBase {
 public:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Fsm& fsm, bool isShutdown) override;

  bool HasFailed() const { return m_Failed; }
  // Loaders no step uses; they follow the material's pattern.
  void LoadForm(const std::string& formName, const std::string& moduleName);
  void LoadAtlas(const std::string& atlasName);

 private:
  void OnPreload(const void* sender, const Framework::GameEventArgs& e);
  void LoadMaterial(const std::string& materialName);
  void LoadTracked(const std::string& key, const std::string& asset, int priority, const std::string& okText,
                   const std::string& failText);
  void LoadFailureTip(const std::string& key);

  std::map<std::string, bool> m_LoadedFlag;
  bool m_Failed = false;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

// Unloads every scene and loads the one "NextSceneId" names; once loaded, a
// registered target procedure follows.
class HFProcedureChangeScene final : public ProcedureBase {
 public:
  void OnInit(Fsm& fsm) override;
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Fsm& fsm, bool isShutdown) override;

 private:
  void OnLoadSceneSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneFailure(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneUpdate(const void* sender, const Framework::GameEventArgs& e);
  void OnLoadSceneDependencyAsset(const void* sender, const Framework::GameEventArgs& e);
  bool IsMine(const std::any& userData) const;
  struct SceneSubscription {
    int id;
    void (HFProcedureChangeScene::*handler)(const void*, const Framework::GameEventArgs&);
    const char* key;
  };
  static std::array<SceneSubscription, 4> SceneEvents();

  bool m_IsChangeSceneComplete = false;
  int m_TargetSceneId = 0;
  std::map<int, std::function<void(Fsm&)>> m_TargetProcedureChange;
};

// Tells the main layer's start-up that resources are loaded, handing it a
// callback that opens the layer's home form.
class HFProcedureMain final : public ProcedureBase {
 public:
  void OnInit(Fsm& fsm) override;
  void OnEnter(Fsm& fsm) override;
  void OnLeave(Fsm& fsm, bool isShutdown) override;
  void OnDestroy(Fsm& fsm) override;

  HFGameBase* CurrentGame() const { return m_CurrentGame; }
  void SetCurrentGame(HFGameBase* game) { m_CurrentGame = game; }
  void OnLoadResourceFinish();

 private:
  std::map<HFGameMode, std::unique_ptr<HFGameBase>> m_Games;
  HFGameBase* m_CurrentGame = nullptr;
  std::shared_ptr<int> m_Alive = std::make_shared<int>(0);  // the callback handed to the start-up does nothing once this is gone
};

}  // namespace QZ::Hotfix
