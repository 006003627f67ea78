#include "game/startup/procedure/ProcedureUpdateResource.h"

#include <algorithm>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateBuilder.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/resource/ResourceGroup.h"
#include "framework/resource/ResourceUpdateChangedEventArgs.h"
#include "framework/resource/ResourceUpdateFailureEventArgs.h"
#include "framework/resource/ResourceUpdateStartEventArgs.h"
#include "framework/resource/ResourceUpdateSuccessEventArgs.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/BuiltinDataComponentGame.h"
#include "game/startup/GameEntry.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "game/startup/procedure/ProcedurePreload.h"
#include "game/startup/procedure/StartupDialog.h"
#include "game/startup/ui/UpdateResourceForm.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/UpdateResourceService.h"
#include "runtime/util/QZString.h"
#include "runtime/util/StringUtils.h"

namespace QZ::Main {

namespace {

constexpr const char* kBaseGroup = "Base";
constexpr const char* kMusicGroup = "Music";

template <class E>
int Id() {
  return E::EventId();
}

}  // namespace

float ProcedureUpdateResource::Progress(int64_t current, int64_t total) {
  if (total <= 0) return 1.0f;
  return static_cast<float>(current) / static_cast<float>(total);
}

void ProcedureUpdateResource::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  ++visit_;
  m_UpdateAllComplete = false;
  m_UpdateCount = 0;
  m_UpdateTotalZipLength = 0;
  m_UpdateSuccessCount = 0;
  m_UpdateLengthData.clear();
  m_UpdateResourceForm = nullptr;
  RetryTime = 0;
  using Self = ProcedureUpdateResource;
  Subscribe(Id<Framework::ResourceUpdateStartEventArgs>(), Framework::EventHandler(this, &Self::OnStart));
  Subscribe(Id<Framework::ResourceUpdateChangedEventArgs>(), Framework::EventHandler(this, &Self::OnChanged));
  Subscribe(Id<Framework::ResourceUpdateSuccessEventArgs>(), Framework::EventHandler(this, &Self::OnSuccess));
  Subscribe(Id<Framework::ResourceUpdateFailureEventArgs>(), Framework::EventHandler(this, &Self::OnFailure));
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::UpdateResource);
  if (Framework::ResourceComponent* resource = GameEntry::Resource()) {
    resource->CheckResources([this, visit = visit_](int, int, int updateCount, int64_t length, int64_t zipLength) {
      if (visit == visit_) OnCheckComplete(updateCount, length, zipLength);
    });
  }
}

void ProcedureUpdateResource::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (m_UpdateAllComplete) ChangeState<ProcedurePreload>(owner);
}

void ProcedureUpdateResource::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  ++visit_;
  if (m_UpdateResourceForm) Engine::Destroy(m_UpdateResourceForm->gameObject());
  m_UpdateResourceForm = nullptr;
  using Self = ProcedureUpdateResource;
  Unsubscribe(Id<Framework::ResourceUpdateStartEventArgs>(), Framework::EventHandler(this, &Self::OnStart));
  Unsubscribe(Id<Framework::ResourceUpdateChangedEventArgs>(),
                      Framework::EventHandler(this, &Self::OnChanged));
  Unsubscribe(Id<Framework::ResourceUpdateSuccessEventArgs>(),
                      Framework::EventHandler(this, &Self::OnSuccess));
  Unsubscribe(Id<Framework::ResourceUpdateFailureEventArgs>(),
                      Framework::EventHandler(this, &Self::OnFailure));
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedureUpdateResource::OnCheckComplete(int updateCount, int64_t updateTotalLength,
                                              int64_t updateTotalZipLength) {
  QZDebug::Info(QZString::Format(
      "Check resources complete, '{0}' resources need to update, zip length is '{1}', unzip length is '{2}'.",
      updateCount, updateTotalZipLength, updateTotalLength));
  m_UpdateCount = updateCount;
  m_UpdateTotalZipLength = updateTotalZipLength;
  if (updateCount <= 0) {
    m_UpdateAllComplete = true;
    return;
  }
  if (updateTotalZipLength <= SilentUpdateLength) {
    StartUpdate();
    return;
  }
  // The prompt offers both answers: update, or quit the game.
  StartupDialog::ShowConfirm("检测到新版本\n请更新后进行游戏，以获得更加流畅的体验。", "更新", "退出", true,
                             [this, visit = visit_](bool confirm) {
                               if (visit != visit_) return;
                               if (confirm) {
                                 StartUpdate();
                               } else {
                                 GameEntryBase::Shutdown(Framework::ShutdownType::Quit);
                               }
                             });
}

void ProcedureUpdateResource::StartUpdate() {
  if (!m_UpdateResourceForm) {
    const BuiltinDataComponentGame* builtin = GameEntry::BuiltinDataGame();
    const Engine::TemplateAsset* asset = builtin ? builtin->UpdateResourceFormTemplate() : nullptr;
    Engine::GameObject* form = asset ? Engine::TemplateBuilder::Instantiate(*asset) : nullptr;
    if (form) {
      if (Framework::UIComponent* ui = GameEntry::UI()) form->transform()->SetParent(ui->InstanceRoot(), false);
      m_UpdateResourceForm = form->GetComponent<UpdateResourceForm>();
    }
  }
  QZDebug::Info("Start update resource group 'Base' ...");
  if (Framework::ResourceComponent* resource = GameEntry::Resource()) {
    resource->UpdateResources(kBaseGroup, [this, visit = visit_](const Framework::ResourceGroup& group, bool result) {
      if (visit == visit_) OnGroupComplete(group, result);
    });
  }
}

// A failed group, "Base" included, starts again from "Base" three times,
// then the retry dialog does.
void ProcedureUpdateResource::OnGroupComplete(const Framework::ResourceGroup& group, bool result) {
  const bool isBase = group.Name() == kBaseGroup;
  if (result) {
    if (isBase) {
      QZDebug::Info("Update resource group 'Base' complete with no errors.");
      QZDebug::Info("Start update resource group 'Music' ...");
      GameEntry::Resource()->UpdateResources(kMusicGroup,
                                             [this, visit = visit_](const Framework::ResourceGroup& g, bool ok) {
                                               if (visit == visit_) OnGroupComplete(g, ok);
                                             });
    } else {
      QZDebug::Info("Update other resources complete with no errors.");
      m_UpdateAllComplete = true;
    }
    return;
  }
  const std::string error =
      isBase ? "Update resource group 'Base' complete with errors." : "Update other resources complete with errors.";
  QZDebug::Error(error);
  if (RetryTime <= MaxRetryTime - 1) {
    ++RetryTime;
    StartUpdate();
    return;
  }
  RetryTime = 0;
  StartupDialog::ShowRetry([this, visit = visit_] {
    if (visit == visit_) StartUpdate();
  });
}

ProcedureUpdateResource::UpdateLengthData* ProcedureUpdateResource::Entry(const std::string& name) {
  const auto found = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                                  [&](const UpdateLengthData& d) { return d.Name() == name; });
  return found == m_UpdateLengthData.end() ? nullptr : &*found;
}

void ProcedureUpdateResource::RefreshProgress() {
  int64_t current = 0;
  for (const UpdateLengthData& data : m_UpdateLengthData) current += data.Length;
  const float progress = Progress(current, m_UpdateTotalZipLength);
  const Framework::ResourceComponent* resource = GameEntry::Resource();
  const int64_t speed = resource ? static_cast<int64_t>(resource->CurrentSpeed()) : 0;
  const Framework::LocalizationComponent* localization = GameEntry::Localization();
  const std::string text =
      localization ? localization->GetString("UpdateResource.Tips", m_UpdateSuccessCount, m_UpdateCount,
                                             StringUtils::GetLengthString(current),
                                             StringUtils::GetLengthString(m_UpdateTotalZipLength), progress,
                                             StringUtils::GetLengthString(speed))
                   : std::string();
  if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(progress, text);
}

void ProcedureUpdateResource::OnStart(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateStartEventArgs&>(e);
  if (UpdateLengthData* data = Entry(args.Name)) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    data->Length = 0;
    RefreshProgress();
    return;
  }
  m_UpdateLengthData.emplace_back(args.Name);
}

void ProcedureUpdateResource::OnChanged(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateChangedEventArgs&>(e);
  UpdateLengthData* data = Entry(args.Name);
  if (!data) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    return;
  }
  data->Length = static_cast<int>(args.CurrentLength);
  RefreshProgress();
}

void ProcedureUpdateResource::OnSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateSuccessEventArgs&>(e);
  QZDebug::Info("Update resource '" + args.Name + "' success.");
  UpdateLengthData* data = Entry(args.Name);
  if (!data) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    return;
  }
  data->Length = static_cast<int>(args.ZipLength);
  ++m_UpdateSuccessCount;
  RefreshProgress();
}

void ProcedureUpdateResource::OnFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::ResourceUpdateFailureEventArgs&>(e);
  if (!UpdateResourceService::LogResourceFailure(args)) return;
  const auto before = m_UpdateLengthData.size();
  std::erase_if(m_UpdateLengthData, [&](const UpdateLengthData& d) { return d.Name() == args.Name; });
  if (m_UpdateLengthData.size() == before) {
    QZDebug::LogWarning("Update resource '" + args.Name + "' is invalid.");
    return;
  }
  RefreshProgress();
}

}  // namespace QZ::Main
