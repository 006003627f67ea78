#include "game/match/EntityMatchPresenter.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityComponent.h"
#include "framework/pool/ReferencePool.h"
#include "game/economy/AssetManager.h"
#include "game/match/BoardConstants.h"
#include "game/match/ChessLayout.h"
#include "game/match/ChessLogic.h"
#include "game/match/GameManager.h"
#include "game/match/MapLogic.h"
#include "game/match/ShowEntityExtension.h"
#include "game/startup/sound/SoundExtension.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/platform/PlatformComponentBase.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

namespace {

Engine::Vector3 Raised(Engine::Vector3 p) { return Engine::Vector3(p.x, p.y + BoardConstants::OffsetYPos, p.z); }

bool Near(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < 1e-5f * 1e-5f * 100.0f;
}

}  // namespace

EntityMatchPresenter::EntityMatchPresenter(GameManager& game, Framework::EntityComponent& entities,
                                           std::function<void()> onReady)
    : game_(game), entities_(entities), onReady_(std::move(onReady)) {
  MatchEntityHost::SetCurrent(this);
}

EntityMatchPresenter::~EntityMatchPresenter() {
  if (MatchEntityHost::Current() == this) MatchEntityHost::SetCurrent(nullptr);
}

Engine::Quaternion EntityMatchPresenter::MapQuaternion(ChessTeam team) {
  return Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f * static_cast<float>(static_cast<int>(team) % 4));
}

ChessLogic* EntityMatchPresenter::PieceEntity(int chess) const {
  if (chess < 0 || chess >= static_cast<int>(entityIds_.size())) return nullptr;
  Framework::Entity* entity = entities_.GetEntity(entityIds_[static_cast<size_t>(chess)]);
  return entity ? dynamic_cast<ChessLogic*>(entity->Logic()) : nullptr;
}

int EntityMatchPresenter::IndexOf(const ChessLogic& chess) const {
  if (chess.m_ChessData == nullptr) return -1;
  const auto it = indexByEntity_.find(chess.m_ChessData->Id());
  return it == indexByEntity_.end() ? -1 : it->second;
}

Engine::Vector3 EntityMatchPresenter::SquarePosition(int squareIndex) const {
  const MapPointData* point = map_ ? map_->GetMapPointByIndex(squareIndex) : nullptr;
  return point ? point->transform()->position() : Engine::Vector3();
}

// ---------------------------------------------------------------- showing the match

void EntityMatchPresenter::OpenGameForm() {
  auto* data = Framework::ReferencePool::Acquire<MapData>();
  data->SetPosition(BoardConstants::MapPosition());
  data->SetRotation(MapQuaternion(game_.PlayerSelectTeam));
  if (game_.CurMapSize == MapSize::Min)
    ShowEntityExtension::ShowMinMap(entities_, *data);
  else
    ShowEntityExtension::ShowMap(entities_, *data);
}

void EntityMatchPresenter::SetCurMap(MapLogic& map) {
  map_ = &map;
  entityIds_.clear();
  indexByEntity_.clear();
  shown_ = 0;
  ready_ = false;
  std::unordered_map<int, int> slotsUsed;  // base slot i for the team's piece i
  for (size_t i = 0; i < game_.LudoChesses.size(); ++i) {
    const MatchChess& chess = game_.LudoChesses[i];
    auto* data = Framework::ReferencePool::Acquire<ChessData>();
    data->ReSetChessData(chess.StepNum, chess.CurMapPosIndex, chess.IsFinish, chess.IsSafe);
    data->team = chess.team;
    const int slot = slotsUsed[static_cast<int>(chess.team)]++;
    Engine::Vector3 at = SquarePosition(chess.CurMapPosIndex);
    if (chess.CurMapPosIndex < 0 && map.MapData() != nullptr) {
      const auto& bases = map.MapData()->LudoBaseDatas;
      const size_t team = static_cast<size_t>(chess.team);
      if (team < bases.size() && bases[team] && static_cast<size_t>(slot) < bases[team]->BaseStartPos.size())
        at = bases[team]->BaseStartPos[static_cast<size_t>(slot)]->position();
    }
    data->SetPosition(Raised(at));
    ShowEntityExtension::ShowChess(entities_, *data);
    entityIds_.push_back(data->Id());
    indexByEntity_[data->Id()] = static_cast<int>(i);
  }
}

void EntityMatchPresenter::OnChessShow(ChessLogic& /*chess*/) {
  if (++shown_ < static_cast<int>(entityIds_.size()) || ready_) return;
  ready_ = true;
  for (const ChessTeamData& side : game_.ChessTeamDatas) game_.CheckChessOverlap(game_.GetTaskOffDataByTeam(side.chessTeam));
  for (const MatchChess& chess : game_.LudoChesses) game_.CheckChessOverlap(chess.CurMapPosIndex);
  for (int i = 0; i < game_.Board().LoopCount(); ++i) {
    if (game_.IsHongBaoPoint(i)) ShowPickUp(i, false, true);
    if (game_.IsBoxPoint(i)) ShowPickUp(i, true, true);
  }
  if (onReady_) onReady_();
}

// ---------------------------------------------------------------- moves

void EntityMatchPresenter::WalkChess(GameManager& game, int chess, const std::vector<int>& path) {
  ChessLogic* logic = PieceEntity(chess);
  if (logic == nullptr) {
    MatchHost::WalkChess(game, chess, path);
    return;
  }
  pendingPaths_[chess] = path;
  const bool takeOff = game.LudoChesses[static_cast<size_t>(chess)].InBase();
  logic->OnSelect(takeOff ? 6 : static_cast<int>(path.size()));
}

std::vector<MapPointData*> EntityMatchPresenter::GetChessPathByRoll(ChessLogic& chess, int /*rollNum*/) {
  std::vector<MapPointData*> path;
  const auto it = pendingPaths_.find(IndexOf(chess));
  if (it == pendingPaths_.end() || map_ == nullptr) return path;
  for (int square : it->second) path.push_back(map_->GetMapPointByIndex(square));
  return path;
}

MapPointData* EntityMatchPresenter::GetTaskOffDataByTeam(ChessTeam team) {
  return map_ ? map_->GetMapPointByIndex(game_.GetTaskOffDataByTeam(team)) : nullptr;
}

void EntityMatchPresenter::OnChessMoveOver(ChessLogic& chess) {
  const int index = IndexOf(chess);
  const auto it = pendingPaths_.find(index);
  if (it == pendingPaths_.end()) return;
  const std::vector<int> path = std::move(it->second);
  pendingPaths_.erase(it);
  // The engine keeps the rules' copy of the walk: the same squares, in order.
  for (int square : path) game_.OnChessStepped(index, square);
  game_.OnChessWalkDone(index);
}

void EntityMatchPresenter::ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) {
  ChessLogic* logic = PieceEntity(chess);
  if (logic == nullptr) {
    MatchHost::ReturnChess(game, chess, squares, toBase);
    return;
  }
  pendingReturns_[chess] = squares;
  // The captured piece leaves a shared square at its own size.
  logic->transform()->SetLocalScale(BoardConstants::ChessNormalSize());
  if (toBase) {
    logic->BackToBase();
  } else {
    logic->BackToStart();
  }
}

std::vector<Engine::Vector3> EntityMatchPresenter::GetChessBackToStartPath(ChessLogic& chess) {
  std::vector<Engine::Vector3> positions;
  const auto it = pendingReturns_.find(IndexOf(chess));
  if (it == pendingReturns_.end()) return positions;
  for (int square : it->second) positions.push_back(SquarePosition(square));
  return positions;
}

std::vector<Engine::Vector3> EntityMatchPresenter::GetChessBackToBasePath(ChessLogic& chess) {
  std::vector<Engine::Vector3> positions = GetChessBackToStartPath(chess);
  positions.push_back(EmptyBasePosition(chess.m_ChessData ? chess.m_ChessData->team : ChessTeam::Blue));
  pendingReturns_.erase(IndexOf(chess));
  return positions;
}

Engine::Vector3 EntityMatchPresenter::EmptyBasePosition(ChessTeam team) const {
  if (map_ == nullptr || map_->MapData() == nullptr) return Engine::Vector3();
  const auto& bases = map_->MapData()->LudoBaseDatas;
  const size_t t = static_cast<size_t>(team);
  if (t >= bases.size() || !bases[t]) return Engine::Vector3();
  for (const auto& slot : bases[t]->BaseStartPos) {
    if (!slot) continue;
    const Engine::Vector3 p = slot->position();
    bool taken = false;
    for (size_t i = 0; i < entityIds_.size() && !taken; ++i) {
      if (const ChessLogic* logic = PieceEntity(static_cast<int>(i))) {
        const Engine::Vector3 q = logic->transform()->position();
        taken = Near(Engine::Vector3(q.x, q.y - BoardConstants::OffsetYPos, q.z), p);
      }
    }
    if (!taken) return p;
  }
  return Engine::Vector3();
}

bool EntityMatchPresenter::CheckGetHongBaoOrBox(ChessLogic& chess) {
  // The end of a way back to the start square: the engine takes what lies there.
  const int index = IndexOf(chess);
  pendingReturns_.erase(index);
  game_.OnChessReturned(index);
  return false;
}

// ---------------------------------------------------------------- looks

void EntityMatchPresenter::LayoutChess(int chess, int squareIndex, int count, int j) {
  ChessLogic* logic = PieceEntity(chess);
  if (logic == nullptr || logic->IsMoving()) return;
  const auto placement = ChessLayout::Place(count, j, SquarePosition(squareIndex));
  if (!placement) return;
  logic->transform()->SetPosition(placement->position);
  logic->transform()->SetLocalScale(placement->scale);
  if (placement->sortingOrder && logic->SkinRenderer() != nullptr)
    logic->SkinRenderer()->SetSortingOrder(*placement->sortingOrder);
}

void EntityMatchPresenter::CheckChessOverlap(int mapPointIndex) {
  if (mapPointIndex < 0) return;
  std::vector<int> here;
  for (size_t i = 0; i < entityIds_.size(); ++i) {
    const ChessLogic* logic = PieceEntity(static_cast<int>(i));
    if (logic != nullptr && !logic->IsMoving() && logic->m_ChessData != nullptr &&
        logic->m_ChessData->CurMapPosIndex == mapPointIndex)
      here.push_back(static_cast<int>(i));
  }
  for (size_t j = 0; j < here.size(); ++j)
    LayoutChess(here[j], mapPointIndex, static_cast<int>(here.size()), static_cast<int>(j));
}

void EntityMatchPresenter::SetChessSelectable(int chess, bool selectable) {
  if (ChessLogic* logic = PieceEntity(chess)) {
    if (selectable)
      logic->CanSelect();
    else
      logic->EndSelect();
  }
}

void EntityMatchPresenter::ShowPickUp(int squareIndex, bool box, bool shown) {
  MapPointData* point = map_ ? map_->GetMapPointByIndex(squareIndex) : nullptr;
  if (point == nullptr) return;
  Engine::GameObject* icon = box ? point->BoxIcon.get() : point->HongBaoIcon.get();
  if (icon == nullptr) return;
  icon->SetActive(shown);
  if (!shown) return;
  icon->transform()->SetLocalRotation(propQuaternion());
  // A red packet shows the currency pile of the install's flow.
  if (!box) {
    if (auto* renderer = icon->GetComponent<Engine::SpriteRenderer>())
      UIUtils::ReplaceSpriteRendererInAtlas(renderer, AssetManager::Instance().GetQian3IconPath(), false);
  }
}

void EntityMatchPresenter::ShowCaptureHints(const std::vector<int>& victims, const std::vector<int>& pathSquares) {
  for (int chess : victims) {
    if (ChessLogic* logic = PieceEntity(chess)) logic->ShowBeKill();
    hintedChess_.push_back(chess);
  }
  // The markers sway along the board's screen vertical: the board's
  // quarter turns (90 and 270 degrees) swap its axes.
  const bool turned = static_cast<int>(game_.PlayerSelectTeam) % 2 == 1;
  for (int square : pathSquares) {
    MapPointData* point = map_ ? map_->GetMapPointByIndex(square) : nullptr;
    Engine::GameObject* marker = point ? point->KillPathIcon.get() : nullptr;
    if (marker == nullptr || marker->activeSelf()) continue;
    marker->SetActive(true);
    Engine::Transform* at = marker->transform();
    const Engine::Vector3 d = turned ? at->right() : at->up();
    const Engine::Vector3 end(0.1f * d.x, 0.1f * d.y, 0.1f * d.z);
    at->SetLocalPosition(Engine::Vector3(-end.x, -end.y, -end.z));
    Engine::Tweens::LocalMove(at, end, 0.3f).SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
    hintedSquares_.push_back(square);
  }
}

void EntityMatchPresenter::HideCaptureHints() {
  for (int square : hintedSquares_) {
    MapPointData* point = map_ ? map_->GetMapPointByIndex(square) : nullptr;
    Engine::GameObject* marker = point ? point->KillPathIcon.get() : nullptr;
    if (marker == nullptr) continue;
    Engine::Tweens::KillAll(marker->transform());
    marker->SetActive(false);
  }
  for (int chess : hintedChess_) {
    if (ChessLogic* logic = PieceEntity(chess)) logic->HideBeKill();
  }
  hintedSquares_.clear();
  hintedChess_.clear();
}

void EntityMatchPresenter::PlaySound(int soundId) { SoundExtension::PlaySound(GameEntryBase::Sound(), soundId); }

void EntityMatchPresenter::Vibrate() {
  if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->Vibrate(1);
}

void EntityMatchPresenter::ShowTeamFinishEffect() {
  if (map_ != nullptr) map_->ShowTeamFinishEffect();
}

void EntityMatchPresenter::Shake() { game_.Shake(); }

// ---------------------------------------------------------------- facts

GameMode EntityMatchPresenter::CurGameMode() const { return game_.CurGameMode; }
MapSize EntityMatchPresenter::CurMapSize() const { return game_.CurMapSize; }
ChessTeam EntityMatchPresenter::PlayerSelectTeam() const { return game_.PlayerSelectTeam; }
ChessTeam EntityMatchPresenter::CurRollTeam() const { return game_.CurRollTeam; }
Engine::Quaternion EntityMatchPresenter::propQuaternion() const {
  return Engine::Quaternion::Euler(0.0f, 0.0f, -90.0f * static_cast<float>(static_cast<int>(game_.PlayerSelectTeam) % 4));
}
Engine::Color EntityMatchPresenter::GetColorByTeam(ChessTeam team) const { return game_.GetColorByTeam(team); }
bool EntityMatchPresenter::IsGuideComplete() const { return game_.Readers().IsCompleteGameGuide(); }

}  // namespace QZ::Main
