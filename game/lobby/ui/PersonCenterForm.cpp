/*
 * Fills the profile screen from the player, match and asset managers and keeps it current. OnInit
 * looks up the labels, images and buttons by path, so it has to run before a refresh can show
 * anything. OnOpen then draws everything through RefreshUI, which calls the narrower
 * ReloadHeadImage, RefreshLevel and RefreshAsset. Later UI change events either repeat the full
 * redraw or run just one of those parts. The form keeps no player values of its own; each refresh
 * reads the managers again.
 */
#include "game/lobby/ui/PersonCenterForm.h"

#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/lobby/MoneyInfo.h"
#include "game/lobby/PersonCenterManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// Lowers only `text`, so `prefix` has to be given in lower case; an upper-case letter in it would
// never match. The cast to unsigned char is required because std::tolower is undefined for
// negative char values, which non-ASCII bytes can give.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// An empty reference is skipped, so the refresh methods can set each label without a check of
// their own.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

std::string PersonCenterForm::WinRateText(int wins, int plays) {
  if (plays == 0) return "0%";
  // Both counts become floats before the division; as integers, 1 win in 4 plays would give 0
  // instead of 0.25, which here becomes 25 and then "25%".
  const float rate = static_cast<float>(wins) / static_cast<float>(plays) * 100.0f;
  return Framework::TextFormat::Format("{0:N0}%", rate);
}

bool PersonCenterForm::IsWebPicture(const std::string& iconUrl) {
  return StartsWithNoCase(iconUrl, "http://") || StartsWithNoCase(iconUrl, "https://");
}

void PersonCenterForm::ShowHead(Engine::Image* image, const std::string& iconUrl) {
  if (image == nullptr || iconUrl.empty()) return;
  // Whatever starts with "http" ends in this branch: a full web scheme starts a download, and
  // other such text is dropped so that it is not looked up as an atlas path.
  if (StartsWithNoCase(iconUrl, "http")) {
    if (IsWebPicture(iconUrl)) UIUtils::GetNetImage(iconUrl, image, nullptr, nullptr);
    return;
  }
  UIUtils::ReplaceImageInAtlas(image, iconUrl, false);
}

PersonCenterForm::RecordBlock PersonCenterForm::FindBlock(Engine::Transform* root, const std::string& path) {
  RecordBlock block;
  block.title = Get<Engine::Text>(root, path + "/title");
  for (size_t k = 0; k < 3; ++k) {
    // The template's items are numbered from 1 and the arrays from 0, so k = 0 reads "WinItem_1"
    // and k = 2 reads "WinItem_3".
    const std::string item = path + "/WinItem_" + std::to_string(k + 1);
    block.keys[k] = Get<Engine::Text>(root, item + "/key");
    block.values[k] = Get<Engine::Text>(root, item + "/value");
  }
  return block;
}

void PersonCenterForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Main");
  IsSubscriceUIChange = true;
  BigTitleText = Get<Engine::Text>(root, "Main/Bg/Title");
  Head_Image = Get<Engine::Image>(root, "Main/HeadNode/Head/Mask/Image");
  Level_Text = Get<Engine::Text>(root, "Main/LevelNode/Level/Level_1");
  Level_Slider = Get<Engine::Slider>(root, "Main/LevelNode/Progress");
  Level_SliderValue = Get<Engine::Text>(root, "Main/LevelNode/Progress/SliderValue");
  Name_Text = Get<Engine::Text>(root, "Main/IdNode/BaseImage/BaseText");
  CountryImage = Get<Engine::Image>(root, "Main/CountryNode/BaseImage");
  MoneyInfo = Get<QZ::Main::MoneyInfo>(root, "Main/MoneyInfo");
  Prop1_Text = Get<Engine::Text>(root, "Main/PropNode/PropItem_1/Count");
  Prop2_Text = Get<Engine::Text>(root, "Main/PropNode/PropItem_2/Count");
  TitleText = Get<Engine::Text>(root, "Main/RecordNode/Title/BaseImage/BaseText");
  Computer = FindBlock(root, "Main/RecordNode/Computer");
  OnLine = FindBlock(root, "Main/RecordNode/OnLine");
  Stage = FindBlock(root, "Main/RecordNode/Stage");
  Back_Btn = Get<Engine::Button>(root, "Main/ButtonArea/Back");
  BackText = Get<Engine::Text>(root, "Main/ButtonArea/Back/Text");
  Editor_Btn = Get<Engine::Button>(root, "Main/IdNode/Editor");
  EditorText = Get<Engine::Text>(root, "Main/IdNode/Editor/Text");
  Editor_Btn1 = Get<Engine::Button>(root, "Main/HeadNode/Head");
  Editor_Btn2 = Get<Engine::Button>(root, "Main/IdNode/BaseImage");
  if (Back_Btn) Back_Btn->onClick.AddListener([this] { OnBackClick(); }, this);
  // The edit button, the head and the name plate all lead to the same handler; each is checked
  // separately, so one missing button does not keep the others from being bound.
  for (const Engine::Ref<Engine::Button>& editor : {Editor_Btn, Editor_Btn1, Editor_Btn2}) {
    if (editor) editor->onClick.AddListener([this] { OnEditorClick(); }, this);
  }
}

void PersonCenterForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  RefreshUI();
}

void PersonCenterForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs == nullptr) return;
  switch (UIChangeEventArgs->EventType) {
    case UIChangeEventType::RefreshUI:
      RefreshUI();
      break;
    case UIChangeEventType::RefreshAsset:
      RefreshAsset();
      break;
    case UIChangeEventType::LevelUp:
      RefreshLevel();
      break;
    case UIChangeEventType::ReloadHeadImage:
      ReloadHeadImage();
      break;
    default:
      break;
  }
}

void PersonCenterForm::RefreshUI() {
  const GMUserData& user = PlayerManager::Instance().UserData();
  const GameData& game = GameDataManager::Instance().GetGameData();
  SetText(BigTitleText, GetString("PersonCenterForm.Information"));
  ReloadHeadImage();
  RefreshLevel();
  RefreshAsset();
  // Country 0 leaves the flag image as the template or the last refresh set it; a country of 5
  // loads "Common_CountryAtlas/5".
  if (user.country != 0 && CountryImage)
    UIUtils::ReplaceImageInAtlas(CountryImage.get(), "Common_CountryAtlas/" + std::to_string(user.country), false);
  SetText(Name_Text, PersonCenterManager::SpltNickName(user.mName));
  SetText(Prop1_Text, Framework::TextFormat::Format("x{0}", game.mLuckyLudoNum));
  SetText(Prop2_Text, Framework::TextFormat::Format("x{0}", game.mShieldNum));
  SetText(TitleText, GetString("PersonCenterForm.Statistics"));
  SetText(Stage.title, GetString("PersonCenterForm.VS.Stage"));
  SetText(Stage.keys[0], GetString("PersonCenterForm.Wins"));
  SetText(Stage.values[0], std::to_string(game.mGamePlayCount));
  SetText(Stage.keys[1], GetString("PersonCenterForm.WinRate"));
  SetText(Stage.values[1], WinRateText(game.mGameWinCount, game.mGamePlayCount));
  SetText(Stage.keys[2], GetString("PersonCenterForm.WinStreak"));
  SetText(Stage.values[2], std::to_string(game.mGameWinStreak));
  SetText(BackText, GetString("PersonCenterForm.Back"));
  SetText(EditorText, GetString("PersonCenterForm.Editor"));
}

void PersonCenterForm::RefreshAsset() {
  double amount = AssetManager::Instance().LocalHongBaoNum();
  const GetCashManager& cash = GetCashManager::Instance();
  if (cash.IsShowRealMoney) {
    // The amount is divided by the rate, so 10 at a rate of 4 is shown as 2.5; a rate of 0 leaves
    // the amount unconverted, as there is nothing to divide by.
    const double rate = cash.ExchangeRata("红包", true);
    if (rate != 0.0) amount /= rate;
  }
  if (MoneyInfo) MoneyInfo->SetMoney(amount);
}

void PersonCenterForm::ReloadHeadImage() { ShowHead(Head_Image.get(), PlayerManager::Instance().UserData().mIconUrl); }

void PersonCenterForm::RefreshLevel() {
  const GMUserData& user = PlayerManager::Instance().UserData();
  const int total = PlayerManager::Instance().GetTotalExpCurLevel();
  SetText(Level_Text, std::to_string(user.mPlayerLevel));
  // The bar takes a fraction: 30 experience of 120 gives 0.25, and the label reads "30/120". A
  // total of 0 or less empties the bar instead of being used as a divisor.
  if (Level_Slider)
    Level_Slider->SetValue(total > 0 ? static_cast<float>(user.mExp) / static_cast<float>(total) : 0.0f);
  SetText(Level_SliderValue, std::to_string(user.mExp) + "/" + std::to_string(total));
}

void PersonCenterForm::OnBackClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

void PersonCenterForm::OnEditorClick() {
  PlayBtnSound(ButtonSoundId);
  GameForms::Open(UIFormId::PersonCenterEditorForm, {}, UiFormOpenType::Immediately);
}

}  // namespace QZ::Main
