#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/RunScopedInstance.h"

namespace Framework {
class GameEventArgs;
class ResourceGroup;
class ResourceUpdateFailureEventArgs;
}  // namespace Framework

namespace QZ {

// Updates named resource groups one after another, after start-up, and
// reports each group's progress to the callers that asked for it.
class UpdateResourceService : public RunScopedInstance<UpdateResourceService> {
 public:
  // (status, current length, total length, resource name): CALL_START and
  // CALL_UPDATE per resource, then CALL_SUCCESS or CALL_FALIED for the group.
  using CallBack = std::function<void(CallBackStatus, int64_t, int64_t, const std::string&)>;

  struct UpdateData {
    explicit UpdateData(std::string name) : mName(std::move(name)) {}
    const std::string& Name() const { return mName; }
    std::string mName;
    std::string GroupName;
    int Length = 0;
    int TotalLength = 0;
  };

  // Queues the groups not queued yet; callers of a queued group all hear
  // its completion.
  void UpdateResources(const std::vector<std::string>& names, CallBack callback);

  // The group a resource belongs to: its file name without the last four
  // characters ("Sounds/Music.dat" belongs to "Music").
  static std::string GroupNameOf(const std::string& resourceName);

  // Logs a resource's failed download: at information level while the
  // resource has tries left (true), as an error at its last one (false).
  static bool LogResourceFailure(const Framework::ResourceUpdateFailureEventArgs& args);

  const std::vector<std::string>& PendingGroups() const { return mUpdateGroupData; }

 private:
  void Subscribe(bool subscribe);
  void UpdateCurrent();
  void OnGroupComplete(const Framework::ResourceGroup& group, bool result);
  void Notify(const std::string& group, CallBackStatus status, const std::string& name);
  UpdateData* Find(const std::string& name);

  void OnStart(const void* sender, const Framework::GameEventArgs& e);
  void OnChanged(const void* sender, const Framework::GameEventArgs& e);
  void OnSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnFailure(const void* sender, const Framework::GameEventArgs& e);

  std::vector<std::string> mUpdateGroupData;
  std::vector<UpdateData> mUpdateData;
  std::map<std::string, std::vector<CallBack>> mCallBackActions;
  std::string mCurUpdateGroupName;
  int64_t mTotalLength = 0;
  int64_t mCurLength = 0;
};

// The entry point of the update queue.
class NetworkExtension {
 public:
  // Outside updatable mode there is nothing to update: the callback hears
  // (CALL_SURE, 0, 0, "") at once.
  static void TryUpdateResources(UpdateResourceService& service, const std::string& groupName,
                                 UpdateResourceService::CallBack callback);
  static void TryUpdateResources(UpdateResourceService& service, std::vector<std::string> groupNames,
                                 UpdateResourceService::CallBack callback);
};

}  // namespace QZ
