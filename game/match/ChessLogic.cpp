/*
 * Drives one piece on screen and keeps its record in step with the moves. OnShow binds the record
 * and the child nodes the other methods rely on; CanSelect and EndSelect bracket the highlight;
 * OnSelect turns a roll into a path that StepAnimation walks, while captures go through
 * WayBackAnimation. Both animations share moveTask_, so starting one stops the other. The record
 * runs ahead of the picture: a step is entered when its move begins, and a captured piece is
 * already reset while it flies back. Overlaps, rewards and the end of a move are reported to the
 * current MatchEntityHost.
 */
#include "game/match/ChessLogic.h"

#include <string>

#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleSystem.h"
#include "game/match/ChessWalk.h"
#include "game/match/GameManager.h"
#include "game/match/MapLogic.h"
#include "game/match/MatchEntityHost.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// Shared by every piece. When off, MoveTo places the piece directly and the move tasks skip their
// timed waits, while the record updates and host calls still run.
bool g_animated = true;

// Sounds of the sound table.
constexpr int kSoundCaptured = 3;
constexpr int kSoundFinish = 7;
constexpr int kSoundFlyBack = 8;
constexpr int kSoundTakeOff = 29;
constexpr int kSoundStep = 34;

// Sorting order of a piece while it moves or is selectable.
constexpr int kRaisedOrder = 10000;

void PlaySound(int soundId) {
  if (MatchEntityHost* host = MatchEntityHost::Current()) host->PlaySound(soundId);
}

ChessWalk::Rules CurrentRules() {
  const MatchEntityHost* host = MatchEntityHost::Current();
  return host ? ChessWalk::Rules::For(host->CurGameMode(), host->CurMapSize())
              : ChessWalk::Rules::For(GameMode::Local, MapSize::Normal);
}

}  // namespace

void ChessLogic::SetAnimated(bool animated) { g_animated = animated; }
bool ChessLogic::Animated() { return g_animated; }

void ChessLogic::OnInit(const std::any& userData) { VQXEntityLogic::OnInit(userData); }

void ChessLogic::OnShow(const std::any& userData) {
  VQXEntityLogic::OnShow(userData);
  // Cleared because a reused entity could still carry the selected state, and CanSelect would then
  // do nothing.
  isSaveBeforeSelect = false;
  m_ChessData = dynamic_cast<ChessData*>(m_Data);
  if (!m_ChessData) return;
  MatchEntityHost* host = MatchEntityHost::Current();

  skinRenderer = nullptr;
  if (Engine::Transform* skins = transform()->Find("Skins")) {
    for (int i = 0; i < skins->childCount(); ++i) {
      Engine::Transform* skin = skins->GetChild(i);
      // The children of Skins must stand in ChessTeam order: the child whose position equals the
      // team value is shown and the rest are hidden.
      const bool ours = i == static_cast<int>(m_ChessData->team);
      skin->gameObject()->SetActive(ours);
      if (ours) skinRenderer = skin->GetComponent<Engine::SpriteRenderer>();
    }
  }
  if (skinRenderer) skinRenderer->SetSortingOrder(RestingSortingOrder());

  Engine::Transform* ring = transform()->Find("CanSelect");
  canSelectIcon = ring ? ring->gameObject() : nullptr;
  Engine::Transform* marker = transform()->Find("BeKilled");
  m_ChessData->BeKilled = marker ? marker->gameObject() : nullptr;
  if (canSelectIcon) {
    if (auto* ringRenderer = canSelectIcon->GetComponent<Engine::SpriteRenderer>()) {
      ringRenderer->SetColor(host ? host->GetColorByTeam(m_ChessData->team) : Engine::Color::white());
    }
    canSelectIcon->SetActive(false);
  }

  m_ChessData->IsFinish = false;
  m_ChessData->IsMoveOverBeSafe = false;
  m_ChessData->IsMoveOverRewardRoll = false;
  Engine::Transform* shield = transform()->Find("fanghuzhao");
  m_ChessData->ShieldEff = shield ? shield->GetComponent<Engine::ParticleSystem>() : nullptr;
  transform()->SetLocalScale(GameManager::ChessNormalSize);

  if (host) host->OnChessShow(*this);
  HideBeKill();
}

void ChessLogic::OnHide(bool isShutdown, const std::any& userData) {
  EntityLogic::OnHide(isShutdown, userData);
  if (m_ChessData) m_ChessData->Recycle();
  Engine::StopAllTasks(*this);
  Engine::Tweens::KillAll(transform());
  // These three tweens loop without end on child nodes rather than on transform(), so they are
  // ended through their own handles.
  KillTween(canSelectIconTweener);
  KillTween(canSelectChessTweener);
  KillTween(beKillTweener);
}

// --- selection ---

void ChessLogic::CanSelect() {
  // A second call must not get through: it would save the raised order as the resting one. From
  // 120 the sprite goes to 10120, and a repeat would store 10120 for EndSelect.
  if (isSaveBeforeSelect || !skinRenderer || !canSelectIcon) return;
  isSaveBeforeSelect = true;
  beforeCanSelectOrder = skinRenderer->sortingOrder();
  skinRenderer->SetSortingOrder(beforeCanSelectOrder + kRaisedOrder);
  canSelectIcon->SetActive(true);
  if (!canSelectIconTweener.IsActive()) {
    // Starts from zero rotation; the incremental loop adds 180 degrees a second, which gives a
    // steady spin instead of a jump back.
    canSelectIcon->transform()->SetLocalRotation(Engine::Quaternion::identity());
    canSelectIconTweener = Engine::Tweens::LocalRotate(canSelectIcon->transform(), Engine::Vector3(0, 0, 180), 1.0f,
                                                       Engine::RotateMode::FastBeyond360)
                               .SetEase(Engine::Ease::Linear)
                               .SetLoops(-1, Engine::LoopType::Incremental);
  }
  ChessCurSize = transform()->localScale();
  transform()->SetLocalScale(GameManager::ChessNormalSize);
  if (!canSelectChessTweener.IsActive()) {
    canSelectChessTweener = Engine::Tweens::LocalMove(skinRenderer->transform(), Engine::Vector3(0, 0.15f, 0), 0.4f)
                                .SetEase(Engine::Ease::Linear)
                                .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  // Needs the ring active already, because the pulse loop ends as soon as it finds it hidden.
  pulseTask_ = Engine::StartTask(*this, BrightnessPulse());
}

void ChessLogic::EndSelect() {
  if (!isSaveBeforeSelect) return;
  isSaveBeforeSelect = false;
  if (skinRenderer) skinRenderer->SetSortingOrder(beforeCanSelectOrder);
  transform()->SetLocalScale(ChessCurSize);
  if (canSelectIcon) canSelectIcon->SetActive(false);
  KillTween(canSelectIconTweener);
  KillTween(canSelectChessTweener);
  // Killing the yoyo tween can leave the sprite partway up, so its offset is cleared.
  if (skinRenderer) skinRenderer->transform()->SetLocalPosition(Engine::Vector3());
  Engine::StopTask(pulseTask_);
  pulseTask_ = {};
  // Done after the pulse is stopped, so that it cannot overwrite the normal brightness.
  SetBrightness(1.0f);
}

Engine::Task ChessLogic::BrightnessPulse() {
  float brightness = 1.0f;
  float rate = 1.0f;
  int frames = 0;
  while (canSelectIcon && canSelectIcon->activeSelf()) {
    brightness += Engine::Time::deltaTime() * rate;
    // The direction flips by frame count, not by time, so the swing depends on the frame rate: at
    // 60 frames a second ten frames add about 0.17, and the next ten take it back.
    if (++frames == 10) {
      frames = 0;
      rate = -rate;
    }
    SetBrightness(brightness);
    co_await Engine::NextFrame{};
  }
}

void ChessLogic::SetBrightness(float brightness) {
  if (skinRenderer) skinRenderer->material()->SetFloat("_Brightness", brightness);
}

// --- moves ---

void ChessLogic::OnSelect(int roll) {
  QZDebug::LogWarning("测试骰子 走" + std::to_string(roll));
  MatchEntityHost* host = MatchEntityHost::Current();
  if (host) host->OnChessSelect();
  transform()->SetLocalScale(GameManager::ChessNormalSize);
  if (!m_ChessData) return;
  if (roll == 6 && m_ChessData->StepNum == 0) {
    TakeOff();
  } else if (host) {
    StartStepAnimation(host->GetChessPathByRoll(*this, roll));
  }
  m_ChessData->BeKillRollNum1 = 0;
  m_ChessData->BeKillRollNum2 = 0;
}

void ChessLogic::TakeOff() {
  PlaySound(kSoundTakeOff);
  MatchEntityHost* host = MatchEntityHost::Current();
  if (!host) return;
  MapPointData* start = host->GetTaskOffDataByTeam(m_ChessData->team);
  if (!host->IsGuideComplete() && m_ChessData->team == host->PlayerSelectTeam()) host->OnEvent("New_TakeOff");
  if (start) StartStepAnimation({start});
}

void ChessLogic::StartStepAnimation(std::vector<MapPointData*> path) {
  std::vector<Engine::Ref<MapPointData>> squares(path.begin(), path.end());
  Engine::StopTask(moveTask_);
  moveTask_ = Engine::StartTask(*this, StepAnimation(std::move(squares)));
}

// The path is taken by value because the coroutine can outlive its caller: its frame must own the
// list across the waits.
Engine::Task ChessLogic::StepAnimation(std::vector<Engine::Ref<MapPointData>> path) {
  const ChessWalk::Rules rules = CurrentRules();
  if (skinRenderer) skinRenderer->SetSortingOrder(kRaisedOrder);
  bool firstStep = true;
  for (const auto& square : path) {
    if (!square || !m_ChessData) continue;
    MoveTo(square->transform()->position(), GameManager::ChessMoveTime);
    const int left = ChessWalk::Step(*m_ChessData, square->MapPointIndex, rules);
    MatchEntityHost* host = MatchEntityHost::Current();
    if (host) host->OnChessStepped(*this, square->MapPointIndex);
    if (MapLogic* map = host ? host->LudoMap() : nullptr) map->ShowWalkPathByIndex(left);
    // Only the first step leaves a square where the piece was standing; the later ones are merely
    // passed.
    if (firstStep && host) host->CheckChessOverlap(left);
    firstStep = false;
    if (Animated()) co_await Engine::WaitForSeconds{GameManager::ChessMoveTime};
    PlaySound(kSoundStep);
  }
  // The resting order is computed from the position, so running moves are ended first.
  Engine::Tweens::KillAll(transform(), true);
  if (skinRenderer) skinRenderer->SetSortingOrder(RestingSortingOrder());
  if (!m_ChessData) co_return;
  MatchEntityHost* host = MatchEntityHost::Current();
  // The finish is announced before the end of the move, so OnChessMoveOver runs with the arrival
  // already handled.
  if (ChessWalk::Arrive(*m_ChessData, rules)) {
    PlaySound(kSoundFinish);
    if (host) host->OnChessFinsih(*this);
  }
  if (host) host->OnChessMoveOver(*this);
}

void ChessLogic::BackToBase() {
  MatchEntityHost* host = MatchEntityHost::Current();
  if (!host || !m_ChessData) return;
  PlaySound(kSoundCaptured);
  PlaySound(kSoundFlyBack);
  // Asked for before the record is reset, while the piece still holds the square it was captured
  // on.
  std::vector<Engine::Vector3> path = host->GetChessBackToBasePath(*this);
  m_ChessData->StepNum = 0;
  m_ChessData->CurMapPosIndex = -1;
  StartWayBack(std::move(path));
  if (m_ChessData->team == host->PlayerSelectTeam()) host->Shake();
}

void ChessLogic::BackToStart() {
  MatchEntityHost* host = MatchEntityHost::Current();
  if (!host || !m_ChessData) return;
  PlaySound(kSoundCaptured);
  PlaySound(kSoundFlyBack);
  std::vector<Engine::Vector3> path = host->GetChessBackToStartPath(*this);
  MapPointData* start = host->GetTaskOffDataByTeam(m_ChessData->team);
  m_ChessData->StepNum = 1;
  m_ChessData->IsSafe = true;
  // Without a start square the index becomes -1, and WayBackAnimation then ends without the host
  // checks.
  m_ChessData->CurMapPosIndex = start ? start->MapPointIndex : -1;
  StartWayBack(std::move(path));
  if (m_ChessData->team == host->PlayerSelectTeam()) host->Shake();
}

void ChessLogic::StartWayBack(std::vector<Engine::Vector3> positions) {
  Engine::StopTask(moveTask_);
  moveTask_ = Engine::StartTask(*this, WayBackAnimation(std::move(positions)));
}

Engine::Task ChessLogic::WayBackAnimation(std::vector<Engine::Vector3> positions) {
  if (!positions.empty()) {
    // The flight is planned for BackToBaseTime however long the path: 20 positions get a twentieth
    // each. The test above prevents a division by zero.
    const float stepTime = GameManager::BackToBaseTime / static_cast<float>(positions.size());
    for (const Engine::Vector3& position : positions) {
      MoveTo(position, stepTime);
      if (Animated()) co_await Engine::WaitForSeconds{stepTime};
    }
  }
  Engine::Tweens::KillAll(transform(), true);
  MatchEntityHost* host = MatchEntityHost::Current();
  // A piece sent to base has index -1 and stops here; one sent to its start square goes on to the
  // reward and overlap checks.
  if (!host || !m_ChessData || m_ChessData->CurMapPosIndex < 0) co_return;
  host->CheckGetHongBaoOrBox(*this);
  host->CheckChessOverlap(m_ChessData->CurMapPosIndex);
}

void ChessLogic::MoveTo(Engine::Vector3 target, float seconds) {
  const Engine::Vector3 raised(target.x, target.y + GameManager::OffsetYPos, target.z);
  // Ends a move still running, so that two tweens do not pull the piece at once.
  Engine::Tweens::KillAll(transform(), true);
  if (Animated()) {
    Engine::Tweens::Move(transform(), raised, seconds);
  } else {
    transform()->SetPosition(raised);
  }
}

int ChessLogic::RestingSortingOrder() const {
  // Same formula as in ChessLayout, negated height times the factor with the fraction dropped, so
  // moved and laid-out pieces sort on one scale.
  return static_cast<int>(-(transform()->position().y * static_cast<float>(GameManager::SortingOrderFactor)));
}

// --- capture marker ---

void ChessLogic::ShowBeKill() {
  Engine::GameObject* marker = m_ChessData ? m_ChessData->BeKilled.get() : nullptr;
  if (!marker) return;
  marker->SetActive(true);
  if (!beKillTweener.IsActive()) {
    marker->transform()->SetLocalPosition(Engine::Vector3());
    beKillTweener = Engine::Tweens::LocalMove(marker->transform(), Engine::Vector3(0, 1, 0), 0.5f)
                        .SetEase(Engine::Ease::Linear)
                        .SetLoops(-1, Engine::LoopType::Yoyo);
  }
}

void ChessLogic::HideBeKill() {
  Engine::GameObject* marker = m_ChessData ? m_ChessData->BeKilled.get() : nullptr;
  if (!marker || !marker->activeSelf()) return;
  marker->SetActive(false);
  KillTween(beKillTweener);
  marker->transform()->SetLocalPosition(Engine::Vector3());
}

void ChessLogic::KillTween(Engine::Tween& tween) {
  tween.Kill();
  // The empty handle lets the IsActive tests in CanSelect and ShowBeKill start a new tween next
  // time.
  tween = Engine::Tween();
}

}  // namespace QZ::Main
