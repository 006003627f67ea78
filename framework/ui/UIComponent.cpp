/*
 * Opens, tracks and closes UI forms. An open request takes a serial id, then either reuses a
 * pooled object at once or waits in loading_ until the asset answers; both ways meet in
 * OpenInstance, which sets up the form, adds it to its group and fires the success event. Closing
 * meets in CloseForm, which undoes this and gives the object back to the pool. The serial id ties
 * the steps together: an answer whose id has left loading_ is dropped. The pool is looked up
 * through the ObjectPoolManager on each use, so that manager must be registered before the first
 * form is opened.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/ui/DefaultUIGroupHelper.h"
#include "framework/ui/InstanceAssets.h"
#include "framework/ui/OpenUIFormFailureEventArgs.h"
#include "framework/ui/OpenUIFormSuccessEventArgs.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/event/FireEvent.h"

namespace Framework {

namespace {

constexpr float kDefaultAutoReleaseInterval = 60.0f;
constexpr int kDefaultCapacity = 16;
constexpr float kDefaultExpireTime = 60.0f;

// Pins the anchors to the parent's corners with no offset and no extra size, so the rect fills its
// parent and follows its size: under a parent 1080 wide it is (1 - 0) x 1080 + 0 = 1080 wide.
void Stretch(Engine::RectTransform& rect) {
  rect.SetAnchorMin({0.0f, 0.0f});
  rect.SetAnchorMax({1.0f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  rect.SetSizeDelta({0.0f, 0.0f});
}

}  // namespace

UIComponent::UIComponent(Engine::Transform* instanceRootParent) : FrameworkComponent(kPriority) {
  // Only the options are set here. The pool itself is made from them by the first InstancePool()
  // call that finds a manager.
  poolOptions_.name = kInstancePoolName;
  poolOptions_.autoReleaseInterval = kDefaultAutoReleaseInterval;
  poolOptions_.capacity = kDefaultCapacity;
  poolOptions_.expireTime = kDefaultExpireTime;
  helperFactory_ = [](Engine::GameObject& root) { return root.AddComponent<DefaultUIGroupHelper>(); };

  Engine::GameObject* root = Engine::GameObject::CreateUI(kInstanceRootName, instanceRootParent);
  root->AddComponent<Engine::Canvas>();
  root->AddComponent<Engine::CanvasScaler>();
  root->AddComponent<Engine::GraphicRaycaster>();
  // Only a root object needs this; under a given parent the instance root shares that parent's
  // lifetime.
  if (!instanceRootParent) Engine::DontDestroyOnLoad(root);
  instanceRoot_ = root;
}

UIComponent::~UIComponent() { Engine::Destroy(instanceRoot_); }

// Null once the root object is destroyed, for instance after Shutdown.
Engine::Transform* UIComponent::InstanceRoot() const {
  Engine::GameObject* root = instanceRoot_.get();
  return root ? root->transform() : nullptr;
}

// --- pool ---

void UIComponent::SetInstanceAutoReleaseInterval(float seconds) {
  // Stored before the pool is asked for, because InstancePool() may create the pool from these
  // options right here. Without a manager the value waits in poolOptions_ for a later pool. The
  // three setters below work the same way.
  poolOptions_.autoReleaseInterval = seconds;
  if (auto* pool = InstancePool()) pool->SetAutoReleaseInterval(seconds);
}

void UIComponent::SetInstanceCapacity(int capacity) {
  poolOptions_.capacity = capacity;
  if (auto* pool = InstancePool()) pool->SetCapacity(capacity);
}

void UIComponent::SetInstanceExpireTime(float seconds) {
  poolOptions_.expireTime = seconds;
  if (auto* pool = InstancePool()) pool->SetExpireTime(seconds);
}

void UIComponent::SetInstancePriority(int priority) {
  poolOptions_.priority = priority;
  if (auto* pool = InstancePool()) pool->SetPriority(priority);
}

// Finds the pool by name on every call instead of keeping a pointer, since Shutdown destroys it.
// Null only means there is no manager; a missing pool is created. Single spawn means an object
// serves one form at a time.
ObjectPool<InstanceObject>* UIComponent::InstancePool() {
  auto* pools = FrameworkEntry::GetComponent<ObjectPoolManager>();
  if (!pools) return nullptr;
  if (auto* pool = pools->GetObjectPool<InstanceObject>(kInstancePoolName)) return pool;
  return pools->CreateSingleSpawnObjectPool<InstanceObject>(poolOptions_);
}

Engine::GameObject* UIComponent::SpawnInstance(const std::string& assetName) {
  auto* pool = InstancePool();
  // OpenUIForm has already counted up serialId_ when this throws, so that id is skipped, but no
  // loading_ entry is left behind.
  if (!pool) throw FrameworkException("The UI component needs the object pool manager.");
  return InstanceAssets::Spawn(*pool, assetName);
}

// --- groups ---

UIGroup* UIComponent::GetUIGroup(const std::string& uiGroupName) const {
  for (const auto& group : groups_) {
    if (group->Name() == uiGroupName) return group.get();
  }
  return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const {
  std::vector<UIGroup*> all;
  for (const auto& group : groups_) all.push_back(group.get());
  return all;
}

// Groups are told apart by name alone: asking again for a known name with another depth returns
// false and leaves the old depth as it was.
bool UIComponent::AddUIGroup(const std::string& uiGroupName, int depth) {
  if (uiGroupName.empty()) throw FrameworkException("UI group name is invalid.");
  if (HasUIGroup(uiGroupName)) return false;
  Engine::GameObject* root = Engine::GameObject::CreateUI("UI Group - " + uiGroupName, InstanceRoot());
  Stretch(*static_cast<Engine::RectTransform*>(root->transform()));
  // An empty factory, or one that returns null, gives a group without a helper; its depth is then
  // not passed on to any canvas here.
  UIGroupHelperBase* helper = helperFactory_ ? helperFactory_(*root) : nullptr;
  groups_.push_back(std::unique_ptr<UIGroup>(new UIGroup(uiGroupName, depth, *root, helper)));
  if (helper) helper->SetDepth(depth);
  return true;
}

// --- opening ---

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
  // Both checks come before the id is taken, so a refused call changes nothing.
  if (uiFormAssetName.empty()) throw FrameworkException("UI form asset name is invalid.");
  UIGroup* group = GetUIGroup(uiGroupName);
  if (!group) throw FrameworkException("UI group '" + uiGroupName + "' is not exist.");

  // Counted up before use, so the first id is 1. Loading and open forms share this one sequence,
  // which lets CloseUIForm look for an id in both places.
  const int serialId = ++serialId_;
  // On this path the form's OnOpen has run before the caller gets the id. The duration is 0
  // because nothing was loaded. If the object turns out to have no UIFormLogic, the id is still
  // returned and the failure event carries it.
  if (Engine::GameObject* instance = SpawnInstance(uiFormAssetName)) {
    OpenInstance(serialId, uiFormAssetName, *group, *instance, pauseCoveredUIForm, false, 0.0f, userData);
    return serialId;
  }
  // The entry must exist before the load starts, because the answer looks it up by id and is
  // ignored when it finds none.
  loading_[serialId] = LoadingUIForm{uiFormAssetName, uiGroupName, pauseCoveredUIForm, std::move(userData),
                                     Engine::Time::realtimeSinceStartup()};
  LoadAsset(serialId, uiFormAssetName, priority);
  return serialId;
}

int UIComponent::OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                            bool pauseCoveredUIForm, std::any userData) {
  return OpenUIForm(uiFormAssetName, uiGroupName, 0, pauseCoveredUIForm, std::move(userData));
}

std::optional<int> UIComponent::TryOpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                                              int priority, bool pauseCoveredUIForm, bool allowMultiInstance,
                                              std::any userData) {
  // Closed forms waiting in the pool are in no group, so they do not count as open and do not
  // cause a refusal.
  if (!allowMultiInstance && (IsLoadingUIForm(uiFormAssetName) || HasUIForm(uiFormAssetName))) return std::nullopt;
  return OpenUIForm(uiFormAssetName, uiGroupName, priority, pauseCoveredUIForm, std::move(userData));
}

void UIComponent::LoadAsset(int serialId, const std::string& assetName, int priority) {
  // The callbacks capture a raw this, so they check the weak pointer before using it. A shared
  // copy would keep alive_ from ever expiring while a load is pending.
  std::weak_ptr<const bool> alive = alive_;
  InstanceAssets::Load(
      loader_, assetName, priority,
      [this, alive, serialId](Engine::Object* asset) {
        if (!alive.expired()) OnAssetLoaded(serialId, asset);
      },
      [this, alive, serialId](const std::string& errorMessage) {
        if (!alive.expired()) OnAssetFailed(serialId, errorMessage);
      });
}

void UIComponent::OnAssetLoaded(int serialId, Engine::Object* asset) {
  const auto it = loading_.find(serialId);
  if (it == loading_.end()) return;  // closed while loading
  // Taken out of loading_ before any form hook runs, so a hook that asks no longer sees this id as
  // loading, and changes to the map can't touch the data in use here.
  const LoadingUIForm loading = std::move(it->second);
  loading_.erase(it);

  // Looked up again by name, since the request stored the name and not a pointer to the group.
  UIGroup* group = GetUIGroup(loading.groupName);
  Engine::GameObject* instance = group ? InstanceAssets::Instantiate(asset, group->Root()) : nullptr;
  auto* pool = InstancePool();
  if (!instance || !pool) {
    ReportOpenFailure(serialId, loading, "Can not make an instance of UI form asset '" + loading.assetName + "'.");
    return;
  }
  // Registered before opening, because OpenInstance may hand the object straight back to the pool:
  // when it has no UIFormLogic, or when the form closes itself in OnOpen.
  pool->Register(std::make_unique<InstanceObject>(loading.assetName, *instance), true);
  OpenInstance(serialId, loading.assetName, *group, *instance, loading.pauseCoveredUIForm, true,
               Engine::Time::realtimeSinceStartup() - loading.startTime, loading.userData);
}

void UIComponent::OnAssetFailed(int serialId, const std::string& errorMessage) {
  const auto it = loading_.find(serialId);
  // The form was closed while loading, so the failure is dropped without a warning or an event.
  if (it == loading_.end()) return;
  const LoadingUIForm loading = std::move(it->second);
  loading_.erase(it);
  ReportOpenFailure(serialId, loading, errorMessage);
}

void UIComponent::OpenInstance(int serialId, const std::string& assetName, UIGroup& group,
                               Engine::GameObject& instance, bool pauseCoveredUIForm, bool isNewInstance,
                               float duration, const std::any& userData) {
  auto* logic = instance.GetComponent<UIFormLogic>();
  if (!logic) {
    // An object that can't be a form is released instead of kept, or each later open of this asset
    // would take it from the pool and fail again.
    if (auto* pool = InstancePool()) {
      pool->Unspawn(&instance);
      pool->ReleaseObject(&instance);
    }
    ReportOpenFailure(serialId, LoadingUIForm{assetName, group.Name(), pauseCoveredUIForm, userData, 0.0f},
                      "UI form '" + assetName + "' has no UIFormLogic on its root.");
    return;
  }
  // A pooled object already carries its UIForm from the first open, so the component is added just
  // once.
  auto* form = instance.GetOrAddComponent<UIForm>();
  // The pool is keyed by asset, not by group, so a reused object may still sit under the group it
  // was last open in.
  instance.transform()->SetParent(group.Root(), false);
  // The order matters. OnInit sets the serial id and group that the later steps rely on, and the
  // form joins the group before OnOpen so the hook can find it there. Refresh comes after OnOpen,
  // when the form counts as open.
  form->OnInit(*logic, serialId, assetName, group, pauseCoveredUIForm, isNewInstance, userData);
  group.AddUIForm(*form);
  form->OnOpen(userData);
  group.Refresh();

  FireEvent<OpenUIFormSuccessEventArgs>(this, [&](OpenUIFormSuccessEventArgs& e) {
    e.SerialId = serialId;
    e.UIForm = form;
    e.Duration = duration;
    e.UserData = userData;
  });

  // Carries out a close that was asked for during OnOpen. The state is past Opening now, so
  // CloseForm does the work instead of storing the request again. The success event was fired
  // first, so it goes out for such a form too.
  if (form->pendingClose_) {
    std::any closeData = std::move(*form->pendingClose_);
    form->pendingClose_.reset();
    CloseForm(*form, false, closeData);
  }
}

// Shared by failed loads, objects that could not be made and objects without a UIFormLogic. It
// doesn't read startTime, which is why OpenInstance can pass 0 there.
void UIComponent::ReportOpenFailure(int serialId, const LoadingUIForm& loading, const std::string& errorMessage) {
  Log::Warning("Open UI form failure, asset name '" + loading.assetName + "', UI group name '" + loading.groupName +
               "', error message '" + errorMessage + "'.");
  FireEvent<OpenUIFormFailureEventArgs>(this, [&](OpenUIFormFailureEventArgs& e) {
    e.SerialId = serialId;
    e.UIFormAssetName = loading.assetName;
    e.UIGroupName = loading.groupName;
    e.PauseCoveredUIForm = loading.pauseCoveredUIForm;
    e.ErrorMessage = errorMessage;
    e.UserData = loading.userData;
  });
}

// --- closing ---

void UIComponent::CloseUIForm(int serialId, std::any userData) {
  // A loading form has no object yet, so dropping its entry is the whole cancel: the late answer
  // finds no id and returns. userData goes unused in this case.
  if (loading_.erase(serialId)) return;
  UIForm* form = GetUIForm(serialId);
  if (!form) throw FrameworkException("Can not find UI form '" + std::to_string(serialId) + "'.");
  CloseForm(*form, false, userData);
}

void UIComponent::CloseUIForm(UIForm* uiForm, std::any userData) {
  if (!uiForm) throw FrameworkException("UI form is invalid.");
  CloseForm(*uiForm, false, userData);
}

void UIComponent::CloseForm(UIForm& uiForm, bool isShutdown, const std::any& userData) {
  // Closing in the middle of OnOpen would recycle the form under its own hook, so the request is
  // kept for OpenInstance to finish. A second request during the same OnOpen replaces the first
  // one's userData.
  if (uiForm.state_ == UIForm::State::Opening) {
    uiForm.pendingClose_ = userData;
    return;
  }
  UIGroup* group = uiForm.UIGroup();
  if (uiForm.state_ != UIForm::State::Open || !group) {
    // A close asked for from inside the form's own OnClose is already under way, so it is ignored
    // without a warning.
    if (uiForm.state_ != UIForm::State::Closing) {
      Log::Warning("UI form '" + uiForm.Handle()->name() + "' is not open.");
    }
    return;
  }
  // The form leaves the group first, so Refresh arranges only the forms that stay. The group is
  // held in a local because OnRecycle clears the form's own pointer to it. Unspawn comes last,
  // since from then on the object is free to be reused or released by the pool.
  group->RemoveUIForm(uiForm);
  uiForm.OnClose(isShutdown, userData);
  group->Refresh();
  uiForm.OnRecycle();
  if (auto* pool = InstancePool()) pool->Unspawn(uiForm.Handle());
}

void UIComponent::CloseAllLoadedUIForms(std::any userData) {
  // Walks a separate list because CloseForm takes forms out of the groups. An OnClose hook may
  // close other forms of the list, so each is checked again before its turn.
  for (UIForm* form : GetAllLoadedUIForms()) {
    if (IsValidUIForm(form)) CloseForm(*form, false, userData);
  }
}

void UIComponent::CloseAllLoadingUIForms() { loading_.clear(); }

void UIComponent::RefocusUIForm(UIForm* uiForm, std::any userData) {
  if (!uiForm) throw FrameworkException("UI form is invalid.");
  UIGroup* group = uiForm->UIGroup();
  if (!group || !uiForm->IsOpen()) throw FrameworkException("UI form '" + uiForm->Handle()->name() + "' is not open.");
  // The new order is set and passed on by Refresh before OnRefocus runs, so the hook sees the form
  // already in its new place.
  group->RefocusUIForm(*uiForm);
  group->Refresh();
  uiForm->OnRefocus(userData);
}

// --- queries ---

UIForm* UIComponent::GetUIForm(int serialId) const {
  for (const auto& group : groups_) {
    if (UIForm* form = group->GetUIForm(serialId)) return form;
  }
  return nullptr;
}

// With several open forms of one asset, the group added first wins; GetUIForms returns them all.
UIForm* UIComponent::GetUIForm(const std::string& uiFormAssetName) const {
  for (const auto& group : groups_) {
    if (UIForm* form = group->GetUIForm(uiFormAssetName)) return form;
  }
  return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(const std::string& uiFormAssetName) const {
  std::vector<UIForm*> found;
  for (const auto& group : groups_) {
    const std::vector<UIForm*> forms = group->GetUIForms(uiFormAssetName);
    found.insert(found.end(), forms.begin(), forms.end());
  }
  return found;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
  std::vector<UIForm*> found;
  for (const auto& group : groups_) {
    const std::vector<UIForm*> forms = group->GetAllUIForms();
    found.insert(found.end(), forms.begin(), forms.end());
  }
  return found;
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> ids;
  // The map is sorted by id, so the ids come out in the order the forms were asked for.
  for (const auto& [serialId, loading] : loading_) ids.push_back(serialId);
  return ids;
}

bool UIComponent::IsLoadingUIForm(const std::string& uiFormAssetName) const {
  return std::any_of(loading_.begin(), loading_.end(),
                     [&](const auto& entry) { return entry.second.assetName == uiFormAssetName; });
}

bool UIComponent::IsValidUIForm(const UIForm* uiForm) const {
  // Being open is not enough: one of this component's groups must hold this very form under its
  // serial id. Null gives false.
  return uiForm && uiForm->IsOpen() && GetUIForm(uiForm->SerialId()) == uiForm;
}

// --- frame ---

void UIComponent::Update(float elapseSeconds, float realElapseSeconds) {
  // Runs over a copy, so a form's OnUpdate may add a group without upsetting the loop; the new
  // group gets its first update on the next call.
  for (UIGroup* group : GetAllUIGroups()) group->Update(elapseSeconds, realElapseSeconds);
}

// Forms close first, while their groups and the pool still exist for CloseForm to use. Clearing
// loading_ makes later loader answers end without effect. The root goes last, because the groups'
// objects and the pooled forms live under it.
void UIComponent::Shutdown() {
  for (UIForm* form : GetAllLoadedUIForms()) {
    if (IsValidUIForm(form)) CloseForm(*form, true, {});
  }
  loading_.clear();
  groups_.clear();
  if (auto* pools = FrameworkEntry::GetComponent<ObjectPoolManager>()) {
    pools->DestroyObjectPool<InstanceObject>(kInstancePoolName);
  }
  Engine::Destroy(instanceRoot_);
}

}  // namespace Framework
