/*
 * Plays a timed search for opponents and then starts the match. Opening the form fills the head
 * slots and starts two chains of timers: one reveals the opponents in turn, fires StartGame and
 * closes the form, while the other animates the waiting text. The chains meet in isMatch and
 * isLoading, which the first clears and the second polls to change its word and to stop. Slot
 * callbacks index into EnemyHeadUIs, so that list must keep its size while they run.
 */
#include "game/match/ui/MatchingForm.h"

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/tables/QZNameInfo.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr int kTickSound = 25;
constexpr int kFoundSound = 26;
constexpr float kLoadingTime = 1.0f;

}  // namespace

void MatchingForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Node_2PMatching = Get<Engine::GameObject>(root, "Content/MatchingNode/2PMatchingNode");
  Node_4PMatching = Get<Engine::GameObject>(root, "Content/MatchingNode/4PMatchingNode");
  CountDownText = Get<Engine::Text>(root, "Content/MatchingNode/CountDownBG/Text");
  Wating = Get<Engine::Text>(root, "Content/MatchingNode/Wating");
  EnemyHeadUIs.clear();
}

void MatchingForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  ReSetHeadUI();
  Engine::TimerSpec countDown;
  countDown.duration = MatchTime;
  countDown.owner = this;
  // The cast drops the fraction: half a second in, 45 - 0.5 = 44.5 shows as 00:44. MatchingAnim
  // cancels this timer when the match starts.
  countDown.onUpdate = [this](float elapsed) {
    if (CountDownText)
      CountDownText->SetText(Framework::TextFormat::Format("00:{0}", static_cast<int>(MatchTime - elapsed)));
  };
  MatchCountDownTimer = Engine::Timer::Start(std::move(countDown));
  if (CountDownText) CountDownText->SetText(Framework::TextFormat::Format("00:{0}", static_cast<int>(MatchTime)));
  QZTalkingDataManager::Instance().OnEvent("Matching", true);
}

void MatchingForm::ReSetHeadUI() {
  const int players = GameManager::Instance().CurPlayerNum;
  // A player count other than 2 or 4 hides both layouts.
  SetActive(Node_2PMatching, players == 2);
  SetActive(Node_4PMatching, players == 4);
  const std::string layout = Framework::TextFormat::Format("Content/MatchingNode/{0}PMatchingNode", players);
  Engine::Transform* root = transform();
  PlayerHeadUI.Image_Head = Get<Engine::Image>(root, layout + "/PlayerBg/Image_HeadBG/Image_HeadMask/Image_Head");
  PlayerHeadUI.Text_Name = Get<Engine::Text>(root, layout + "/PlayerBg/Image_HeadBG/Text_Name");
  const GMUserData& user = PlayerManager::Instance().UserData();
  if (PlayerHeadUI.Image_Head) {
    PlayerHeadUI.Image_Head->SetMaterial(nullptr);
    UIUtils::ReplaceImageInAtlas(PlayerHeadUI.Image_Head.get(), user.mIconUrl, false);
  }
  if (PlayerHeadUI.Text_Name) PlayerHeadUI.Text_Name->SetText(user.mName);

  EnemyHeadUIs.clear();
  materials_.clear();
  // The children of the layout's node, not the player count, decide how many opponents are
  // searched for. A missing node leaves the list empty.
  if (Engine::Transform* enemies = root->Find(layout + "/EnemysNode")) {
    for (int i = 0; i < enemies->childCount(); ++i) {
      Engine::Transform* slot = enemies->GetChild(i);
      HeadUIData head;
      head.Image_Head = Get<Engine::Image>(slot, "Image_HeadBG/Image_HeadMask/Image_Head");
      head.Text_Name = Get<Engine::Text>(slot, "Image_HeadBG/Text_Name");
      SetActive(head.Text_Name, false);
      if (head.Image_Head) head.Image_Head->SetSprite(nullptr);
      // A separate copy per slot lets one strip stop while the others still scroll. materials_
      // owns the copies; the raw pointers in the slots stay valid when that vector grows, because
      // only the unique_ptrs move.
      auto material = HeadMaterial ? std::make_unique<Engine::Material>(*HeadMaterial) : std::make_unique<Engine::Material>();
      if (HeadRollSprite) material->SetMainTexture(HeadRollSprite->texture());
      material->SetFloat("_WidthScale", 1.0f);
      material->SetFloat("_HeightScale", StripHeightScale);
      material->SetMainTextureOffset(Engine::Vector2(0, 0));
      head.HeadMaterial = material.get();
      if (head.Image_Head) head.Image_Head->SetMaterial(material.get());
      materials_.push_back(std::move(material));
      EnemyHeadUIs.push_back(head);
    }
  }
  isMatch = true;
  isLoading = true;
  MatchingAnim();
  WatingTextAnim();
}

// Starts the slot timers together but gives them growing durations, so the slots resolve one after
// another. Draws of 1.2, 1.5 and 1.1 seconds end the slots at 1.2, 2.7 and 3.8, and the match
// starts at 3.8.
void MatchingForm::MatchingAnim() {
  StopTimers();
  float due = 0.0f;
  for (size_t slot = 0; slot < EnemyHeadUIs.size(); ++slot) {
    due += Engine::Random::Range(MinFindTime, MaxFindTime);
    HeadUIData& head = EnemyHeadUIs[slot];
    if (head.Image_Head) head.Image_Head->SetMaterial(head.HeadMaterial);
    if (head.HeadMaterial) head.HeadMaterial->SetMainTextureOffset(Engine::Vector2(0, 0));
    const bool last = slot + 1 == EnemyHeadUIs.size();
    // Held through a shared pointer so that the tick time survives between updates and is shared
    // by copies of the callback.
    auto lastTick = std::make_shared<float>(0.0f);
    Engine::TimerSpec spec;
    spec.duration = due;
    spec.owner = this;
    spec.onUpdate = [this, slot, last, lastTick](float elapsed) {
      if (Engine::Material* material = EnemyHeadUIs[slot].HeadMaterial)
        material->SetMainTextureOffset(Engine::Vector2(0, elapsed));
      // Only the last slot ticks: it runs longest, so one sound covers the whole search without
      // overlapping. Advancing by TickTime instead of jumping to elapsed keeps the rhythm: a tick
      // at 0.13 seconds still leaves the next one due at 0.2.
      if (last && elapsed - *lastTick >= TickTime) {
        PlayBtnSound(kTickSound);
        *lastTick += TickTime;
      }
    };
    spec.onComplete = [this, slot] { OnSlotFound(slot); };
    slotTimers_.push_back(Engine::Timer::Start(std::move(spec)));
  }
  startTimer_ = Engine::Timer::Once(due, [this] {
    MatchCountDownTimer.Cancel();
    isMatch = false;
    GameStateChangeEventArgs::FireOnHub(this, GameState::StartGame);
    // Keeps the form up for kLoadingTime after StartGame, which gives the text timer time to show
    // the loading word.
    closeTimer_ = Engine::Timer::Once(kLoadingTime, [this] {
      isLoading = false;
      textTimer_.Cancel();
      Close(true);
    }, this);
  }, this);
}

// Ends one slot's search: reveals its name and swaps the strip for a fixed head. Without a
// matching entry in MatchNames the label is shown with the text it already has.
void MatchingForm::OnSlotFound(size_t slot) {
  PlayBtnSound(kFoundSound);
  HeadUIData& head = EnemyHeadUIs[slot];
  GameDataManager& data = GameDataManager::Instance();
  if (head.Text_Name) {
    if (slot < data.MatchNames.size() && data.MatchNames[slot]) head.Text_Name->SetText(data.MatchNames[slot]->Name);
    SetActive(head.Text_Name, true);
  }
  if (HeadList.empty()) return;
  // Draws are independent, so two opponents can get the same picture. The index is valid only if
  // the integer Range leaves out its upper bound.
  Engine::Sprite* picture = HeadList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(HeadList.size())))];
  if (head.Image_Head) {
    // The strip material has to come off, or the image would go on drawing with it instead of
    // showing the plain sprite.
    head.Image_Head->SetMaterial(nullptr);
    head.Image_Head->SetSprite(picture);
  }
  data.SetMatchHeads(picture);
}

void MatchingForm::WatingTextAnim() {
  textWord_ = GetString("MatchingForm.Waiting");
  textBuffer_ = textWord_;
  textCount_ = 0;
  bool loadingWord = false;
  textTimer_.Cancel();
  // The lambda is mutable because loadingWord is its own copy, kept from tick to tick; it makes
  // the change of word happen once.
  textTimer_ = Engine::Timer::Repeat(DotTime, [this, loadingWord]() mutable {
    if (!isMatch && !loadingWord) {
      loadingWord = true;
      textCount_ = 0;
      textWord_ = GetString("MatchingForm.Loading");
      textBuffer_ = textWord_;
    }
    if (loadingWord && !isLoading) {
      textTimer_.Cancel();
      return;
    }
    ++textCount_;
    if (Wating) Wating->SetText(textBuffer_);
    textBuffer_ += ".";
    // The text is shown before the dot is added, so a cycle takes seven ticks: the bare word, then
    // one to six dots. On the seventh, textCount_ is 7, above MaxDots, and the cycle restarts.
    if (textCount_ > MaxDots) {
      textCount_ = 0;
      textBuffer_ = textWord_;
    }
  }, this);
}

// Leaves the countdown and text timers running; their owners cancel those separately.
void MatchingForm::StopTimers() {
  for (Engine::Timer& timer : slotTimers_) timer.Cancel();
  slotTimers_.clear();
  startTimer_.Cancel();
  closeTimer_.Cancel();
}

void MatchingForm::OnClose(bool isShutdown, const std::any& userData) {
  MatchCountDownTimer.Cancel();
  StopTimers();
  textTimer_.Cancel();
  // The images let go of the slot materials here, since materials_ is not emptied until the next
  // ReSetHeadUI.
  for (HeadUIData& head : EnemyHeadUIs) {
    if (head.Image_Head) head.Image_Head->SetMaterial(nullptr);
  }
  UIChange::Fire(this, UIChangeEventType::InitBet);
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
