#include "game/economy/ui/TaskListForm.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/ui/ScrollList.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

void TaskListForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Title_Text = Get<Engine::Text>(root, "Content/BGTitle/Text");
  ListContent = Get<Engine::Transform>(root, "Content/Scroll View/Viewport/Content");
  Btn_Close = Get<Engine::Button>(root, "Content/Btn_Close");
  Text_Close = Get<Engine::Text>(root, "Content/Btn_Close/BaseText");
  scrollList = Get<QZ::ScrollList>(root, "Content/Scroll View");
  scrollRect = Get<Engine::ScrollRect>(root, "Content/Scroll View");
  if (Btn_Close) Btn_Close->onClick.AddListener([this] { OnCloseClick(); }, this);
  if (scrollList) scrollList->onItemRender = [this](int index, Engine::Transform* cell) { OnItemRender(index, cell); };
  if (scrollRect) scrollRect->SetEnabled(false);
}

void TaskListForm::OnOpen(const std::any& userData) {
  SortEntries();
  MyVQXUGuiForm::OnOpen(userData);
  TaskListEntry first;
  if (EntryCount() > 0 && Entry(0, first) && first.count >= first.target && !first.claimed && scrollList)
    scrollList->BackTop();
}

void TaskListForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs != nullptr && UIChangeEventArgs->EventType == UIChangeEventType::RefreshUI) RefreshUI();
}

void TaskListForm::RefreshUI() {
  if (Title_Text) Title_Text->SetText(GetString(TitleKey()));
  if (Text_Close) Text_Close->SetText(GetString("Common.Back"));
  if (scrollList) {
    scrollList->SetChildCount(EntryCount());
    scrollList->RefreshViewItem();
  }
  if (scrollRect && !scrollRect->enabled()) {
    const Engine::Ref<Engine::ScrollRect> view = scrollRect;
    scrollTimer_.Cancel();
    scrollTimer_ = Engine::Timer::Once(ScrollEnableDelay, [view] {
      if (view) view->SetEnabled(true);
    }, this);
  }
}

void TaskListForm::RefreshCells() {
  if (scrollList) scrollList->RefreshViewItem();
}

void TaskListForm::OnItemRender(int index, Engine::Transform* cell) {
  TaskListEntry entry;
  if (cell == nullptr || !Entry(index, entry)) return;
  if (!entry.iconSprite.empty()) {
    if (auto icon = Get<Engine::Image>(cell, "Content/Image_RewardIcon/Icon")) {
      UIUtils::ReplaceImageInAtlas(icon.get(), entry.iconSprite, false);
      icon->transform()->SetLocalScale(Engine::Vector3(entry.iconScale, entry.iconScale, entry.iconScale));
    }
  }
  if (auto text = Get<Engine::Text>(cell, "Content/Describle")) text->SetText(entry.description);
  if (auto text = Get<Engine::Text>(cell, "Content/Reward")) text->SetText(Framework::TextFormat::Format("{0}", entry.reward));
  if (auto bar = Get<Engine::Image>(cell, "Content/ProgressBG/ProgressFG"))
    bar->SetFillAmount(entry.target == 0 ? 1.0f : static_cast<float>(entry.count) / static_cast<float>(entry.target));
  if (auto text = Get<Engine::Text>(cell, "Content/ProgressBG/Text_Progress"))
    text->SetText(Framework::TextFormat::Format("{0}/{1}", std::min(entry.count, entry.target), entry.target));

  const bool claimable = !entry.claimed && entry.count >= entry.target;
  struct ButtonState {
    const char* path;
    const char* key;
    bool shown;
  } const buttons[] = {
      {"Content/BtnArea/Btn_Receive", "TaskForm.Btn_Receive", claimable},
      {"Content/BtnArea/Btn_HasReceive", "TaskForm.Btn_HasReceive", entry.claimed},
      {"Content/BtnArea/Btn_GoComplete", "TaskForm.Btn_GoComplete", !entry.claimed && !claimable},
  };
  for (const ButtonState& state : buttons) {
    Engine::Transform* node = cell->Find(state.path);
    if (node == nullptr) continue;
    if (auto text = Get<Engine::Text>(node, "Text")) text->SetText(GetString(state.key));
    node->gameObject()->SetActive(state.shown);
  }
  if (auto receive = Get<Engine::Button>(cell, "Content/BtnArea/Btn_Receive")) {
    receive->onClick.RemoveAllListeners();
    receive->onClick.AddListener([this, index] { OnItemReceiveClick(index); }, this);
  }
  if (auto go = Get<Engine::Button>(cell, "Content/BtnArea/Btn_GoComplete")) {
    go->onClick.RemoveAllListeners();
    go->onClick.AddListener([this, index] { OnItemGoCompleteClick(index); }, this);
  }
}

bool TaskListForm::OpenRewardChoice(AssetSelectFormData data, AssetReceiveType limitTestType, QZ::Main::UIFormId limitTestForm) {
  AssetManager& assets = AssetManager::Instance();
  const int formId = static_cast<int>(limitTestForm);
  const bool normal = assets.GetAssetFormData(data.normalMissionId, data.source, "", true, limitTestType, formId).has_value();
  const bool advert = assets.GetAssetFormData(data.adMissionId, data.source, "", true, limitTestType, formId).has_value();
  UIChange::Fire(nullptr, UIChangeEventType::RefreshRedPoint);
  if (!normal || !advert) return false;
  return GameForms::Open(QZ::Main::UIFormId::AssetSelectForm, std::any(std::move(data)), UiFormOpenType::Immediately);
}

void TaskListForm::OnItemGoCompleteClick(int /*index*/) {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

}  // namespace QZ::Main
