#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/event/EventHandler.h"
#include "game/startup/procedure/ProcedureBase.h"

namespace Framework {
class ResourceGroup;
}

namespace QZ::Main {

class UpdateResourceForm;

// The resource update after the version check: finds the resources that
// differ from the version list, downloads them silently up to 2 MiB and
// after a prompt above that, in the groups "Base" then "Music", with the
// built-in progress form; then preloading. A failed group is retried from
// "Base" three times, then offered in the retry dialog.
class ProcedureUpdateResource : public ProcedureBase {
 public:
  static constexpr int MaxRetryTime = 3;
  static constexpr int64_t SilentUpdateLength = 2097152;

  struct UpdateLengthData {
    explicit UpdateLengthData(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }
    std::string m_Name;
    int Length = 0;
  };

  bool UseNativeDialog() const override { return true; }

  // The share downloaded: a full bar when there is nothing to download.
  static float Progress(int64_t current, int64_t total);

  UpdateResourceForm* Form() const { return m_UpdateResourceForm.get(); }

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

 private:
  void OnCheckComplete(int updateCount, int64_t updateTotalLength, int64_t updateTotalZipLength);
  void StartUpdate();
  void OnGroupComplete(const Framework::ResourceGroup& group, bool result);
  void RefreshProgress();
  UpdateLengthData* Entry(const std::string& name);

  void OnStart(const void* sender, const Framework::GameEventArgs& e);
  void OnChanged(const void* sender, const Framework::GameEventArgs& e);
  void OnSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnFailure(const void* sender, const Framework::GameEventArgs& e);

  bool m_UpdateAllComplete = false;
  int m_UpdateCount = 0;
  int64_t m_UpdateTotalZipLength = 0;
  int m_UpdateSuccessCount = 0;
  std::vector<UpdateLengthData> m_UpdateLengthData;
  Engine::Ref<UpdateResourceForm> m_UpdateResourceForm;
  int RetryTime = 0;
  int visit_ = 0;
};

}  // namespace QZ::Main
