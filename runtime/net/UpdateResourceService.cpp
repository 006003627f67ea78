/*
 * Updates resource groups one after another and reports progress to the callbacks registered for
 * each group name. UpdateResources fills a queue whose front is the group in progress,
 * UpdateCurrent starts that front, and OnGroupComplete removes it and starts the next. In between,
 * resource events keep a record per resource and are matched to a group through the resource's
 * file name. The event subscriptions last from the first queued group until the queue runs empty.
 * The TryUpdateResources functions are the entry that first checks whether updating applies at
 * all.
 */
#include "runtime/net/UpdateResourceService.h"

#include <algorithm>

#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceGroup.h"
#include "framework/resource/ResourceUpdateChangedEventArgs.h"
#include "framework/resource/ResourceUpdateFailureEventArgs.h"
#include "framework/resource/ResourceUpdateStartEventArgs.h"
#include "framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ {

std::string UpdateResourceService::GroupNameOf(const std::string& resourceName) {
  // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
  // taken.
  const std::string file = resourceName.substr(resourceName.find_last_of('/') + 1);
  // Cuts off the last four characters, meaning a dot and a three-letter extension: "ui/level1.dat"
  // gives "level1". A file name of four characters or fewer gives an empty group. The result has
  // to equal the name passed to UpdateResources, or Notify finds no callbacks for it.
  const std::string group = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
  QZDebug::Log("groupName=" + group);
  return group;
}

void UpdateResourceService::Subscribe(bool subscribe) {
  Framework::EventComponent* events = GameEntryBase::Event();
  if (!events) return;
  using Self = UpdateResourceService;
  const auto apply = [&](int id, const Framework::EventHandler& handler) {
    if (subscribe) {
      events->Subscribe(id, handler);
    } else if (events->Check(id, handler)) {
      events->Unsubscribe(id, handler);
    }
  };
  apply(Framework::ResourceUpdateStartEventArgs::EventId(), Framework::EventHandler(this, &Self::OnStart));
  apply(Framework::ResourceUpdateChangedEventArgs::EventId(), Framework::EventHandler(this, &Self::OnChanged));
  apply(Framework::ResourceUpdateSuccessEventArgs::EventId(), Framework::EventHandler(this, &Self::OnSuccess));
  apply(Framework::ResourceUpdateFailureEventArgs::EventId(), Framework::EventHandler(this, &Self::OnFailure));
}

void UpdateResourceService::UpdateResources(const std::vector<std::string>& names, CallBack callback) {
  bool newWork = false;
  // An empty queue means no update is running, so lengths and records left from the previous run
  // are reset before the new one starts.
  if (mUpdateGroupData.empty()) {
    Subscribe(true);
    mTotalLength = 0;
    mCurLength = 0;
    mCurUpdateGroupName.clear();
    mUpdateData.clear();
    newWork = true;
  }
  for (const std::string& name : names) {
    // A name already queued is not queued twice, but its callback is still added below, so several
    // callers can wait for the same group.
    if (std::find(mUpdateGroupData.begin(), mUpdateGroupData.end(), name) == mUpdateGroupData.end()) {
      mUpdateGroupData.push_back(name);
      newWork = true;
    }
    QZDebug::Log(name, "FFCC00");
    if (callback) mCallBackActions[name].push_back(callback);
  }
  // No group was added. The callbacks registered above stay in place and are served by the update
  // already queued.
  if (!newWork) {
    QZDebug::Error("no res ！");
    return;
  }
  // While a group runs, it is both the front and the current name, so new groups just wait. With
  // "a" running, adding "b" makes the queue a, b and starts nothing; "b" starts when "a"
  // completes.
  if (!mUpdateGroupData.empty() && mUpdateGroupData.front() != mCurUpdateGroupName) UpdateCurrent();
}

// The queue must not be empty, because front() on an empty container is undefined; both callers
// check this first.
void UpdateResourceService::UpdateCurrent() {
  mCurUpdateGroupName = mUpdateGroupData.front();
  Framework::ResourceComponent* resource = GameEntryBase::Resource();
  if (!resource) return;
  // The completion callback captures this, so the service has to outlive the group's update.
  resource->UpdateResources(mCurUpdateGroupName,
                            [this](const Framework::ResourceGroup& group, bool result) { OnGroupComplete(group, result); });
}

void UpdateResourceService::Notify(const std::string& group, CallBackStatus status, const std::string& name) {
  const auto found = mCallBackActions.find(group);
  if (found == mCallBackActions.end()) return;
  // Works on a copy, so a callback may register further callbacks for the same group without
  // invalidating the loop. Those added meanwhile are not called in this round.
  const std::vector<CallBack> callbacks = found->second;
  for (const CallBack& callback : callbacks) callback(status, mCurLength, mTotalLength, name);
}

// The pointer leads into the record list, so it must not be kept across an insertion or removal
// there.
UpdateResourceService::UpdateData* UpdateResourceService::Find(const std::string& name) {
  const auto found =
      std::find_if(mUpdateData.begin(), mUpdateData.end(), [&](const UpdateData& d) { return d.Name() == name; });
  return found == mUpdateData.end() ? nullptr : &*found;
}

void UpdateResourceService::OnGroupComplete(const Framework::ResourceGroup& group, bool result) {
  const std::string name = group.Name();
  QZDebug::Log("Update resources " + name + " complete.");
  // The group leaves the queue whether it succeeded or not, so a failed group does not hold up
  // those behind it.
  std::erase(mUpdateGroupData, name);
  mCurUpdateGroupName.clear();
  if (result) {
    QZDebug::Log("Update other resources complete with no errors.");
  } else {
    QZDebug::Error("Update other resources complete with errors.");
  }
  // The callbacks are told before they are erased, as Notify looks them up by the group name.
  // Erasing them afterwards makes the registration good for one run of the group.
  Notify(name, result ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED, name);
  mCallBackActions.erase(name);
  if (!mUpdateGroupData.empty()) {
    UpdateCurrent();
  } else {
    Subscribe(false);
    mUpdateData.clear();
  }
}

void UpdateResourceService::OnStart(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateStartEventArgs&>(e);
  // A resource that already has a record is not announced again; its length goes back to 0 and the
  // callbacks hear nothing.
  if (UpdateData* data = Find(args.Name)) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    data->Length = 0;
    return;
  }
  QZDebug::Log("Update resource '" + args.Name + "' start.");
  // The lengths passed to the callbacks belong to a single resource, not to the whole group, so
  // progress starts again from 0 with each newly recorded resource.
  mCurLength = 0;
  mTotalLength = args.ZipLength;
  UpdateData data(args.Name);
  data.TotalLength = static_cast<int>(args.ZipLength);
  data.GroupName = GroupNameOf(args.Name);
  mUpdateData.push_back(data);
  Notify(data.GroupName, CallBackStatus::CALL_START, args.Name);
}

void UpdateResourceService::OnChanged(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateChangedEventArgs&>(e);
  UpdateData* data = Find(args.Name);
  if (!data) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    return;
  }
  data->Length = static_cast<int>(args.CurrentLength);
  // Kept twice: in the record for this resource, and in the member that Notify hands to the
  // callbacks.
  mCurLength = args.CurrentLength;
  Notify(data->GroupName, CallBackStatus::CALL_UPDATE, args.Name);
}

void UpdateResourceService::OnSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateSuccessEventArgs&>(e);
  QZDebug::Log("Update resource '" + args.Name + "' success.");
  UpdateData* data = Find(args.Name);
  if (!data) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    return;
  }
  // Sets the record to its full length without calling anyone; callers learn of success once, when
  // the whole group completes.
  data->Length = static_cast<int>(args.ZipLength);
  QZDebug::Log(QZString::Format("Success={0}={1}", args.Name, args.ZipLength));
}

bool UpdateResourceService::LogResourceFailure(const Framework::ResourceUpdateFailureEventArgs& args) {
  const std::string text =
      QZString::Format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
                       args.Name, args.DownloadUri, args.ErrorMessage, args.RetryCount);
  // Returns true while retries remain. With a total of 3, the counts 0, 1 and 2 are logged as
  // information and return true, while 3 is logged as an error and returns false.
  if (args.RetryCount >= args.TotalRetryCount) {
    QZDebug::Error(text);
    return false;
  }
  QZDebug::Info(text);
  return true;
}

void UpdateResourceService::OnFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateFailureEventArgs&>(e);
  // After the last retry the record is left where it is; it goes when the list is next cleared.
  if (!UpdateResourceService::LogResourceFailure(args)) return;
  const auto before = mUpdateData.size();
  // Dropping the record lets a later start event for the same resource count as new, with a fresh
  // length and a start callback, where OnStart would otherwise warn about a duplicate.
  std::erase_if(mUpdateData, [&](const UpdateData& d) { return d.Name() == args.Name; });
  if (mUpdateData.size() == before) QZDebug::LogWarning("Update failure resource '" + args.Name + "' is invalid.");
}

void NetworkExtension::TryUpdateResources(UpdateResourceService& service, const std::string& groupName,
                                          UpdateResourceService::CallBack callback) {
  TryUpdateResources(service, std::vector<std::string>{groupName}, std::move(callback));
}

void NetworkExtension::TryUpdateResources(UpdateResourceService& service, std::vector<std::string> groupNames,
                                          UpdateResourceService::CallBack callback) {
  const Framework::ResourceComponent* resource = GameEntryBase::Resource();
  // Outside the updatable mode, or without a resource component, there is nothing to fetch, so the
  // request is treated like an empty list.
  if (!resource || resource->GetResourceMode() != Framework::ResourceMode::Updatable) groupNames.clear();
  if (groupNames.empty()) {
    // The callback runs before this function returns, with CALL_SURE and both lengths 0, so
    // callers must be ready for an answer during the call itself.
    if (callback) callback(CallBackStatus::CALL_SURE, 0, 0, "");
    return;
  }
  service.UpdateResources(groupNames, std::move(callback));
}

}  // namespace QZ
