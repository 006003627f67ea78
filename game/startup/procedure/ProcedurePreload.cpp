#include "game/startup/procedure/ProcedurePreload.h"

#include <algorithm>
#include <any>

#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/LoadDataTableFailureEventArgs.h"
#include "framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Language.h"
#include "framework/localization/LoadDictionaryFailureEventArgs.h"
#include "framework/localization/LoadDictionarySuccessEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "game/startup/DataTableExtension.h"
#include "game/startup/GameEntry.h"
#include "game/startup/QZAtlasNameList.h"
#include "game/startup/QZDataTableNameList.h"
#include "game/startup/UpdateResourceEventArgs.h"
#include "game/startup/localization/LocalizationExtension.h"
#include "game/startup/procedure/ProcedureMain.h"
#include "game/startup/procedure/StartupDialog.h"
#include "runtime/config/QZConfigComponent.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"

namespace QZ::Main {

namespace {

constexpr const char* kAnswered = "3CE310";

// The table name of a full table name ("StageInfo" of "StageInfo_x").
std::string TableName(const std::string& fullName) { return fullName.substr(0, fullName.find('_')); }

}  // namespace

int ProcedurePreload::PendingCount() const {
  return static_cast<int>(std::count_if(m_LoadedFlag.begin(), m_LoadedFlag.end(),
                                        [](const auto& entry) { return !entry.second; }));
}

void ProcedurePreload::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  ++visit_;
  using Self = ProcedurePreload;
  Subscribe(Framework::LoadDataTableSuccessEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnLoadDataTableSuccess));
  Subscribe(Framework::LoadDataTableFailureEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnLoadDataTableFailure));
  Subscribe(Framework::LoadDictionarySuccessEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnLoadDictionarySuccess));
  Subscribe(Framework::LoadDictionaryFailureEventArgs::EventId(),
                    Framework::EventHandler(this, &Self::OnLoadDictionaryFailure));
  m_LoadedFlag.clear();
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::LoadResource);
  PreloadResources();
}

void ProcedurePreload::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (PendingCount() > 0) return;
  QZDebug::Log("资源加载完成", "FFCC00");
  QZDebug::Log("进入非热更流程", "FFCC00");
  ChangeState<ProcedureMain>(owner);
  UpdateResourceEventArgs::Fire(this, UpdateResourceEventType::LoginInit);
}

void ProcedurePreload::OnLeave(ProcedureOwner& owner, bool isShutdown) {
  ++visit_;
  using Self = ProcedurePreload;
  Unsubscribe(Framework::LoadDataTableSuccessEventArgs::EventId(),
                      Framework::EventHandler(this, &Self::OnLoadDataTableSuccess));
  Unsubscribe(Framework::LoadDataTableFailureEventArgs::EventId(),
                      Framework::EventHandler(this, &Self::OnLoadDataTableFailure));
  Unsubscribe(Framework::LoadDictionarySuccessEventArgs::EventId(),
                      Framework::EventHandler(this, &Self::OnLoadDictionarySuccess));
  Unsubscribe(Framework::LoadDictionaryFailureEventArgs::EventId(),
                      Framework::EventHandler(this, &Self::OnLoadDictionaryFailure));
  ProcedureBase::OnLeave(owner, isShutdown);
}

void ProcedurePreload::PreloadResources() {
  QZDebug::Log("PreLoadResourcesStar", "FFCC00");
  for (const std::string_view name : QZDataTableNameList::DataTableNames) LoadDataTable(std::string(name));
  for (const std::string_view name : QZAtlasNameList::AtlasNames) LoadAtlas(std::string(name));
  QZDebug::Log("PreLoadResourcesEnd", "FFCC00");
  LoadDictionary("Default");
  if (Framework::SettingComponent* settings = GameEntry::Setting()) settings->Save();
}

void ProcedurePreload::LoadDataTable(const std::string& name) {
  Framework::DataTableComponent* dataTables = GameEntry::DataTable();
  const QZConfigComponent* config = GameEntry::QZConfig();
  if (!dataTables || !config) return;
  const QZLoadType loadType = config->GetLoadType();
  m_LoadedFlag[AssetUtility::GetDataTableAsset(name, loadType)] = false;
  DataTableExtension::LoadDataTable(*dataTables, name, loadType, std::any(this));
}

// An atlas answers its key whether it loads or not.
void ProcedurePreload::LoadAtlas(const std::string& name) {
  Framework::ResourceComponent* resource = GameEntry::Resource();
  if (!resource) return;
  const std::string key = "Atlas." + name;
  const std::string asset = AssetUtility::GetAtlasAsset(name, "UI");
  m_LoadedFlag[key] = false;
  Framework::LoadAssetCallbacks callbacks;
  callbacks.LoadAssetSuccessCallback = [this, key, visit = visit_](const std::string&, Engine::Object*, float,
                                                                   const std::any&) {
    if (visit == visit_) m_LoadedFlag[key] = true;
  };
  callbacks.LoadAssetFailureCallback = [this, key, name, asset, visit = visit_](
                                           const std::string&, Framework::LoadResourceStatus,
                                           const std::string& error, const std::any&) {
    if (visit != visit_) return;
    m_LoadedFlag[key] = true;
    QZDebug::Error("Can not load atlas '" + name + "' from '" + asset + "' with error message '" + error + "'.");
  };
  resource->LoadAsset(asset, callbacks, std::any(this));
}

void ProcedurePreload::LoadDictionary(const std::string& name) {
  Framework::LocalizationComponent* localization = GameEntry::Localization();
  const QZConfigComponent* config = GameEntry::QZConfig();
  if (!localization || !config) return;
  const std::string asset =
      AssetUtility::GetDictionaryAsset(Framework::LanguageName(localization->language()), name, QZLoadType::Text);
  m_LoadedFlag[asset] = false;
  // The full dictionary repeats the built-in texts, which would be refused
  // as duplicates: it replaces them.
  localization->RemoveAllRawStrings();
  LocalizationExtension::LoadDictionary(localization, asset, QZLoadType::Text, std::any(this));
}

void ProcedurePreload::OnLoadDataTableSuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadDataTableSuccessEventArgs&>(e);
  const auto* self = std::any_cast<ProcedurePreload*>(&args.UserData);
  if (!self || *self != this) return;
  m_LoadedFlag[args.DataTableAssetName] = true;
  QZDebug::Info("Load data table '" + args.DataTableFullName + "' OK.", kAnswered);
}

// A table that cannot be read is offered for another try.
void ProcedurePreload::OnLoadDataTableFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadDataTableFailureEventArgs&>(e);
  const auto* self = std::any_cast<ProcedurePreload*>(&args.UserData);
  if (!self || *self != this) return;
  QZDebug::Error("Can not load data table '" + args.DataTableFullName + "' from '" + args.DataTableAssetName +
                 "' with error message '" + args.ErrorMessage + "'.");
  StartupDialog::ShowRetry([this, fullName = args.DataTableFullName, visit = visit_] {
    if (visit != visit_) return;
    if (Framework::DataTableComponent* dataTables = GameEntry::DataTable()) {
      for (const Framework::DataTableBase* table : dataTables->GetAllDataTables()) {
        if (table->FullName() == fullName) dataTables->DestroyDataTable(table);
      }
    }
    LoadDataTable(TableName(fullName));
  });
}

void ProcedurePreload::OnLoadDictionarySuccess(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadDictionarySuccessEventArgs&>(e);
  const auto* self = std::any_cast<ProcedurePreload*>(&args.UserData);
  if (!self || *self != this) return;
  m_LoadedFlag[args.DictionaryAssetName] = true;
  QZDebug::Info("Load dictionary '" + args.DictionaryAssetName + "' OK.", kAnswered);
}

void ProcedurePreload::OnLoadDictionaryFailure(const void*, const Framework::GameEventArgs& e) {
  const auto& args = static_cast<const Framework::LoadDictionaryFailureEventArgs&>(e);
  const auto* self = std::any_cast<ProcedurePreload*>(&args.UserData);
  if (!self || *self != this) return;
  QZDebug::Error("Can not load dictionary '" + args.DictionaryAssetName + "' from '" + args.DictionaryAssetName +
                 "' with error message '" + args.ErrorMessage + "'.");
  StartupDialog::ShowRetry([this, visit = visit_] {
    if (visit != visit_) return;
    LoadDictionary("Default");
  });
}

}  // namespace QZ::Main
