/*
 * Lets the player edit head picture and name, storing each change in PlayerManager as it happens,
 * so the Sure button only closes the form. OnOpen rebuilds the list of heads from
 * PersonCenterManager by cloning a hidden template, and Close destroys the clones. Texts, current
 * picture and name are filled by RefreshUI, which runs when the form's depth changes.
 */
#include "game/lobby/ui/PersonCenterEditorForm.h"

#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/lobby/PersonCenterManager.h"
#include "game/lobby/ui/CountryDropDown.h"
#include "game/lobby/ui/HeadItem.h"
#include "game/lobby/ui/PersonCenterForm.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/UIChange.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

constexpr const char* kHeadAtlas = "Common_HeadAtlas/";
constexpr int kGridColumns = 4;
constexpr float kGridGap = 20.0f;

// The heads fill rows of four from the template's place.
void PlaceInGrid(const HeadItem& temp, HeadItem& item, int index) {
  const auto* from = dynamic_cast<const Engine::RectTransform*>(temp.transform());
  auto* to = dynamic_cast<Engine::RectTransform*>(item.transform());
  if (from == nullptr || to == nullptr) return;
  // One step is the template's size plus the gap. With a template of 100 by 100 a step is 120, so
  // index 5 falls in column 1 of row 1, 120 to the right and 120 down; y is negated because rows
  // grow downwards.
  const Engine::Vector2 step = from->sizeDelta() + Engine::Vector2(kGridGap, kGridGap);
  to->SetAnchoredPosition(from->anchoredPosition() +
                          Engine::Vector2(step.x * static_cast<float>(index % kGridColumns),
                                          -step.y * static_cast<float>(index / kGridColumns)));
}

}  // namespace

void PersonCenterEditorForm::RemapRefs(const Engine::CloneMap& map) {
  MyVQXUGuiForm::RemapRefs(map);
  // OnInit does not look HeadTemp up by path as it does the other widgets, so a cloned form needs
  // it remapped here to point at its own template and not the source's.
  map.Remap(HeadTemp);
}

void PersonCenterEditorForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Main");
  Title_Text = Get<Engine::Text>(root, "Main/Bg/Title");
  Head_Image = Get<Engine::Image>(root, "Main/HeadNode/Head/Mask/Image");
  ContentTitle_Text = Get<Engine::Text>(root, "Main/SelectHeadNode/Title/BaseImage/BaseText");
  Content = Get<Engine::Transform>(root, "Main/SelectHeadNode/Scroll View/Viewport/Content");
  Group = Get<Engine::ToggleGroup>(root, "Main/SelectHeadNode/Scroll View/Viewport/Content");
  Name_InputField = Get<Engine::InputField>(root, "Main/NameNode/InputField");
  NamePlaceholder_Text = Get<Engine::Text>(root, "Main/NameNode/InputField/Placeholder");
  CountryDropDown = Get<QZ::Main::CountryDropDown>(root, "Main/ControlNode/CountryDropDown");
  Sure_Btn = Get<Engine::Button>(root, "Main/ButtonArea/Sure");
  Sure_Text = Get<Engine::Text>(root, "Main/ButtonArea/Sure/Text");
  if (Name_InputField)
    Name_InputField->onValueChanged.AddListener([this](const std::string& text) { OnNameChange(text); }, this);
  if (Sure_Btn) Sure_Btn->onClick.AddListener([this] { OnSureClick(); }, this);
  // The template serves only as a source for clones and a starting place for the grid;
  // HeadInfoInit switches each clone on again.
  if (HeadTemp) HeadTemp->gameObject()->SetActive(false);
}

void PersonCenterEditorForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  HeadInfoInit();
}

void PersonCenterEditorForm::HeadInfoInit() {
  // Clears the old clones first, so filling the list again does not double it.
  ClearHeads();
  if (!HeadTemp || !Content) return;
  const std::string& current = PlayerManager::Instance().UserData().mIconUrl;
  for (const QZHeadInfo* row : PersonCenterManager::Instance().QZHeadInfos) {
    HeadItem* item = Engine::Instantiate(*HeadTemp.get(), Content.get());
    if (item == nullptr) continue;
    item->gameObject()->SetActive(true);
    // The count of heads placed so far is the grid index, taken before this one is added. A clone
    // that failed is skipped without leaving a gap.
    PlaceInGrid(*HeadTemp, *item, static_cast<int>(headItems.size()));
    headItems.emplace_back(item);
    // A head starts selected when its atlas path equals the stored icon. OnSelectHead builds the
    // path the same way, so the two must change together.
    item->Init(row, Group.get(), [this](const QZHeadInfo* head) { OnSelectHead(head); },
               kHeadAtlas + row->SpriteName == current);
  }
}

void PersonCenterEditorForm::OnSelectHead(const QZHeadInfo* head) {
  if (head == nullptr) return;
  const std::string chosen = kHeadAtlas + head->SpriteName;
  // Picking the head already in use plays no sound, stores nothing and fires no event.
  if (chosen == PlayerManager::Instance().UserData().mIconUrl) return;
  PlayBtnSound(ButtonSoundId);
  // Stored before the event fires, so that listeners reloading the picture read the new head.
  PlayerManager::Instance().SetHead(*head);
  if (Head_Image) UIUtils::ReplaceImageInAtlas(Head_Image.get(), chosen, false);
  UIChange::Fire(this, UIChangeEventType::ReloadHeadImage);
}

// The visible contents are filled here rather than in OnOpen, which only builds the heads.
void PersonCenterEditorForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  MyVQXUGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  RefreshUI();
}

void PersonCenterEditorForm::RefreshUI() {
  const GMUserData& user = PlayerManager::Instance().UserData();
  if (Title_Text) Title_Text->SetText(GetString("PersonCenterEditorForm.InfoEditor"));
  if (ContentTitle_Text) ContentTitle_Text->SetText(GetString("PersonCenterEditorForm.SelectPicture"));
  PersonCenterForm::ShowHead(Head_Image.get(), user.mIconUrl);
  if (NamePlaceholder_Text) NamePlaceholder_Text->SetText(GetString("PersonCenterEditorForm.EnterNameHero"));
  // Set without notifying; otherwise filling the field would call OnNameChange and store the name
  // again as if the player had typed it.
  if (Name_InputField) Name_InputField->SetTextWithoutNotify(user.mName);
  if (Sure_Text) Sure_Text->SetText(GetString("PersonCenterEditorForm.Continue"));
}

// Runs on every change of the input field, so the nickname is passed on with each edit and not on
// confirmation.
void PersonCenterEditorForm::OnNameChange(const std::string& text) { PlayerManager::Instance().SetNickName(text); }

void PersonCenterEditorForm::OnSureClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

// Used before a rebuild and on close. A clone may already be gone, so each ref is tested, and the
// list is emptied so that the next grid starts at index 0.
void PersonCenterEditorForm::ClearHeads() {
  for (const Engine::Ref<HeadItem>& item : headItems) {
    if (item) Engine::Destroy(item->gameObject());
  }
  headItems.clear();
}

void PersonCenterEditorForm::Close(bool ignoreFade) {
  MyVQXUGuiForm::Close(ignoreFade);
  ClearHeads();
}

}  // namespace QZ::Main
