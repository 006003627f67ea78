/*
 * Shows the match with entities and passes messages both ways between the rules in GameManager and
 * the animated pieces. The engine orders a walk or return as square indices; the order is kept in
 * pendingWalks_ or pendingReturns_, then the piece is started and calls back here for its path and
 * with its reports. indexByData_ turns a piece into the engine's number, entityIds_ turns the
 * number into an entity. SetCurMap has to run before ShowChess, as it empties these tables. A
 * pending entry is removed before the engine hears that the move is over, because LayoutChess
 * skips pieces that still have one.
 */
#include "game/match/EntityMatchPresenter.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/entity/Entity.h"
#include "framework/entity/EntityComponent.h"
#include "framework/pool/ReferencePool.h"
#include "game/economy/AssetManager.h"
#include "game/match/BoardConstants.h"
#include "game/match/ChessData.h"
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

// Pieces stand OffsetYPos above the point they occupy. EmptyBasePosition takes the same offset off
// again before comparing.
Engine::Vector3 Raised(Engine::Vector3 p) { return Engine::Vector3(p.x, p.y + GameManager::OffsetYPos, p.z); }

bool Near(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  // The limit on the squared distance is 1e-8, so points closer than 0.0001 units count as the
  // same place.
  return dx * dx + dy * dy + dz * dz < 1e-5f * 1e-5f * 100.0f;
}

}  // namespace

EntityMatchPresenter::EntityMatchPresenter(GameManager& game, Framework::EntityComponent& entities,
                                           std::function<void()> onReady)
    : game_(game), entities_(entities), onReady_(std::move(onReady)) {
  MatchEntityHost::SetCurrent(this);
}

EntityMatchPresenter::~EntityMatchPresenter() {
  // Clears the shared host only if it is still this one, so a presenter created later stays
  // registered.
  if (MatchEntityHost::Current() == this) MatchEntityHost::SetCurrent(nullptr);
}

// Looks the entity up by id on each call instead of keeping a pointer. Null means an unknown
// number, no such entity or one with other logic, and callers have to expect it.
ChessLogic* EntityMatchPresenter::PieceEntity(int chess) const {
  if (chess < 0 || chess >= static_cast<int>(entityIds_.size())) return nullptr;
  Framework::Entity* entity = entities_.GetEntity(entityIds_[static_cast<size_t>(chess)]);
  return entity ? dynamic_cast<ChessLogic*>(entity->Logic()) : nullptr;
}

MapLogic* EntityMatchPresenter::Board() const { return game_.LudoMap.get(); }

// The key is the address of the piece's record, so the lookup works only for records entered by
// ShowChess since the last SetCurMap; others give -1.
int EntityMatchPresenter::IndexOf(const ChessLogic& chess) const {
  const auto it = indexByData_.find(chess.m_ChessData);
  return it == indexByData_.end() ? -1 : it->second;
}

// A missing board or square gives the default vector, which callers can't tell from a real
// position.
Engine::Vector3 EntityMatchPresenter::SquarePosition(int squareIndex) const {
  const MapLogic* map = Board();
  const MapPointData* point = map ? map->GetMapPointByIndex(squareIndex) : nullptr;
  return point ? point->transform()->position() : Engine::Vector3();
}

Engine::Vector3 EntityMatchPresenter::BaseSlotPosition(ChessTeam team, size_t slot) const {
  const MapLogic* map = Board();
  if (map == nullptr || map->MapData() == nullptr) return Engine::Vector3();
  const auto& bases = map->MapData()->LudoBaseDatas;
  const size_t t = static_cast<size_t>(team);
  if (t >= bases.size() || !bases[t] || slot >= bases[t]->BaseStartPos.size() || !bases[t]->BaseStartPos[slot])
    return Engine::Vector3();
  return bases[t]->BaseStartPos[slot]->position();
}

// ---------------------------------------------------------------- showing the match

void EntityMatchPresenter::ShowMap(GameManager& game) {
  auto* data = Framework::ReferencePool::Acquire<MapData>();
  data->SetPosition(BoardConstants::MapPosition());
  data->SetRotation(game.mapQuaternion);
  if (game.CurMapSize == MapSize::Min)
    ShowEntityExtension::ShowMinMap(entities_, *data);
  else
    ShowEntityExtension::ShowMap(entities_, *data);
}

void EntityMatchPresenter::SetCurMap(MapLogic& map) {
  // Everything tied to the previous board goes first. Emptying the tables after game_.SetCurMap
  // would also wipe whatever that call enters here.
  entityIds_.clear();
  indexByData_.clear();
  pendingWalks_.clear();
  pendingReturns_.clear();
  hintedChess_.clear();
  hintedSquares_.clear();
  ready_ = false;
  // A board object used by an earlier match may still carry its pick-ups.
  if (map.MapData() != nullptr) {
    for (const auto& point : map.MapData()->MapPoints) {
      if (!point) continue;
      // Both kinds are set on each square, shown or not, so an old icon is switched off as well as
      // a new one switched on.
      SetPickUp(*point, false, game_.IsHongBaoPoint(point->MapPointIndex));
      SetPickUp(*point, true, game_.IsBoxPoint(point->MapPointIndex));
    }
  }
  game_.SetCurMap(&map);
}

void EntityMatchPresenter::ShowChess(GameManager& game, int chess) {
  if (chess < 0 || chess >= static_cast<int>(game.LudoChesses.size())) return;
  const MatchChess& piece = game.LudoChesses[static_cast<size_t>(chess)];
  auto* data = Framework::ReferencePool::Acquire<ChessData>();
  data->ReSetChessData(piece.StepNum, piece.CurMapPosIndex, piece.IsFinish, piece.IsSafe);
  data->team = piece.team;
  // A piece in base waits on the slot of its place among its side's pieces.
  size_t slot = 0;
  // Counts the earlier pieces of the same side: in the order Blue, Blue, Red, Red, piece 3 has one
  // Red before it and gets slot 1.
  for (int i = 0; i < chess; ++i) slot += game.LudoChesses[static_cast<size_t>(i)].team == piece.team ? 1 : 0;
  const bool inBase = piece.CurMapPosIndex < 0;
  data->SetPosition(Raised(inBase ? BaseSlotPosition(piece.team, slot) : SquarePosition(piece.CurMapPosIndex)));
  // Grows the list to fit this number, with 0 for pieces not shown yet, so pieces need not arrive
  // in order.
  if (entityIds_.size() <= static_cast<size_t>(chess)) entityIds_.resize(static_cast<size_t>(chess) + 1, 0);
  // Known before the show: the entity may report at once.
  indexByData_[data] = chess;
  ShowEntityExtension::ShowChess(entities_, *data);
  // The id is stored after the show, so during it IndexOf knows the piece while entityIds_ does
  // not have its new id yet.
  entityIds_[static_cast<size_t>(chess)] = data->Id();
}

void EntityMatchPresenter::OnChessShow(ChessLogic& chess) {
  const int index = IndexOf(chess);
  if (index >= 0) game_.OnChessShow(index);
}

void EntityMatchPresenter::OpenGameForm() {
  ready_ = true;
  if (onReady_) onReady_();
}

// ---------------------------------------------------------------- moves

void EntityMatchPresenter::WalkChess(GameManager& game, int chess, const std::vector<int>& path) {
  ChessLogic* logic = PieceEntity(chess);
  // Without an entity there is nothing to animate, and the MatchHost version takes over the order.
  // ReturnChess does the same.
  if (logic == nullptr) {
    MatchHost::WalkChess(game, chess, path);
    return;
  }
  // Must be stored before OnSelect: with animation off the whole walk runs inside that call, and
  // its callbacks look for this entry.
  pendingWalks_[chess] = Walk{path, 0};
  // The piece starts from a roll, so one is made up: 6 for a take-off, otherwise the number of
  // squares, 4 for a path of 4.
  const bool takeOff = game.LudoChesses[static_cast<size_t>(chess)].InBase();
  logic->OnSelect(takeOff ? 6 : static_cast<int>(path.size()));
}

std::vector<MapPointData*> EntityMatchPresenter::GetChessPathByRoll(ChessLogic& chess, int /*rollNum*/) {
  // The roll is ignored; the path the engine sent is the answer, and it is empty when no walk is
  // pending. A square the board lacks is passed on as the lookup returns it.
  std::vector<MapPointData*> path;
  const auto it = pendingWalks_.find(IndexOf(chess));
  const MapLogic* map = Board();
  if (it == pendingWalks_.end() || map == nullptr) return path;
  for (int square : it->second.path) path.push_back(map->GetMapPointByIndex(square));
  return path;
}

MapPointData* EntityMatchPresenter::GetTaskOffDataByTeam(ChessTeam team) {
  const MapLogic* map = Board();
  return map ? map->GetMapPointByIndex(game_.GetTaskOffDataByTeam(team)) : nullptr;
}

void EntityMatchPresenter::OnChessStepped(ChessLogic& chess, int mapPointIndex) {
  const int index = IndexOf(chess);
  const auto it = pendingWalks_.find(index);
  if (it == pendingWalks_.end()) return;
  Walk& walk = it->second;
  // Only the next expected square counts. With path 5, 6, 7 and one step done, 6 is accepted,
  // while 7 or a repeated 5 is dropped, so the engine gets each step once and in order.
  if (walk.stepped >= walk.path.size() || walk.path[walk.stepped] != mapPointIndex) return;
  ++walk.stepped;
  game_.OnChessStepped(index, mapPointIndex);
}

void EntityMatchPresenter::OnChessMoveOver(ChessLogic& chess) {
  const int index = IndexOf(chess);
  const auto it = pendingWalks_.find(index);
  if (it == pendingWalks_.end()) return;
  // The walk is moved out and its entry erased first, so the engine's calls below can lay this
  // piece out or give it a new walk.
  const Walk walk = std::move(it->second);
  pendingWalks_.erase(it);
  // Steps the piece could not make (a square missing from the board) still
  // count for the rules, so the engine ends where it sent the piece.
  for (size_t i = walk.stepped; i < walk.path.size(); ++i) game_.OnChessStepped(index, walk.path[i]);
  game_.OnChessWalkDone(index);
}

void EntityMatchPresenter::ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase) {
  ChessLogic* logic = PieceEntity(chess);
  if (logic == nullptr) {
    MatchHost::ReturnChess(game, chess, squares, toBase);
    return;
  }
  // Stored before the piece starts, for the same reason as a walk: the way back may run to its end
  // inside the call.
  pendingReturns_[chess] = squares;
  // The captured piece leaves a shared square at its own size.
  logic->transform()->SetLocalScale(GameManager::ChessNormalSize);
  if (toBase) {
    logic->BackToBase();
  } else {
    logic->BackToStart();
  }
}

// Leaves the entry in place, so LayoutChess keeps off the piece until CheckGetHongBaoOrBox removes
// it on arrival.
std::vector<Engine::Vector3> EntityMatchPresenter::GetChessBackToStartPath(ChessLogic& chess) {
  std::vector<Engine::Vector3> positions;
  const auto it = pendingReturns_.find(IndexOf(chess));
  if (it == pendingReturns_.end()) return positions;
  for (int square : it->second) positions.push_back(SquarePosition(square));
  return positions;
}

std::vector<Engine::Vector3> EntityMatchPresenter::GetChessBackToBasePath(ChessLogic& chess) {
  // The squares are read before the entry is erased below, or the list would hold just the base
  // slot. Unlike a return to the start square, this one stops being pending as soon as its path is
  // handed out.
  std::vector<Engine::Vector3> positions = GetChessBackToStartPath(chess);
  positions.push_back(EmptyBasePosition(chess.m_ChessData ? chess.m_ChessData->team : ChessTeam::Blue));
  pendingReturns_.erase(IndexOf(chess));
  return positions;
}

Engine::Vector3 EntityMatchPresenter::EmptyBasePosition(ChessTeam team) const {
  const MapLogic* map = Board();
  if (map == nullptr || map->MapData() == nullptr) return Engine::Vector3();
  const auto& bases = map->MapData()->LudoBaseDatas;
  const size_t t = static_cast<size_t>(team);
  if (t >= bases.size() || !bases[t]) return Engine::Vector3();
  // Takes the first slot, in list order, on which no piece stands. The test uses the pieces'
  // current positions, not the engine's records; with no free slot the result is the default
  // vector.
  for (const auto& slot : bases[t]->BaseStartPos) {
    if (!slot) continue;
    const Engine::Vector3 p = slot->position();
    bool taken = false;
    for (size_t i = 0; i < entityIds_.size() && !taken; ++i) {
      if (const ChessLogic* logic = PieceEntity(static_cast<int>(i))) {
        const Engine::Vector3 q = logic->transform()->position();
        taken = Near(Engine::Vector3(q.x, q.y - GameManager::OffsetYPos, q.z), p);
      }
    }
    if (!taken) return p;
  }
  return Engine::Vector3();
}

bool EntityMatchPresenter::CheckGetHongBaoOrBox(ChessLogic& chess) {
  // The end of a way back to the start square: the engine takes what lies there.
  const int index = IndexOf(chess);
  // Erased before the report, so the engine can place the piece on its square during the call.
  pendingReturns_.erase(index);
  game_.OnChessReturned(index);
  return false;
}

// ---------------------------------------------------------------- looks

void EntityMatchPresenter::LayoutChess(int chess, int squareIndex, int count, int j) {
  // A piece still on its way is placed when it arrives; one whose walk or
  // return just ended is placed at once, even while its animation winds down.
  ChessLogic* logic = PieceEntity(chess);
  if (logic == nullptr || pendingWalks_.contains(chess) || pendingReturns_.contains(chess)) return;
  const auto placement = ChessLayout::Place(count, j, SquarePosition(squareIndex));
  // No placement for this count and place leaves position, scale and order as they are.
  if (!placement) return;
  logic->transform()->SetPosition(placement->position);
  logic->transform()->SetLocalScale(placement->scale);
  if (placement->sortingOrder && logic->SkinRenderer() != nullptr)
    logic->SkinRenderer()->SetSortingOrder(*placement->sortingOrder);
}

void EntityMatchPresenter::CheckChessOverlap(int mapPointIndex) { game_.CheckChessOverlap(mapPointIndex); }

void EntityMatchPresenter::SetChessSelectable(int chess, bool selectable) {
  if (ChessLogic* logic = PieceEntity(chess)) {
    if (selectable)
      logic->CanSelect();
    else
      logic->EndSelect();
  }
}

void EntityMatchPresenter::ShowPickUp(int squareIndex, bool box, bool shown) {
  const MapLogic* map = Board();
  if (MapPointData* point = map ? map->GetMapPointByIndex(squareIndex) : nullptr) SetPickUp(*point, box, shown);
}

// The flag on the square changes even when it has no icon, so the board data stays in step with
// the engine.
void EntityMatchPresenter::SetPickUp(MapPointData& point, bool box, bool shown) const {
  (box ? point.IsBoxPoint : point.IsHongBaoPoint) = shown;
  Engine::GameObject* icon = box ? point.BoxIcon.get() : point.HongBaoIcon.get();
  if (icon == nullptr) return;
  icon->SetActive(shown);
  if (!shown) return;
  icon->transform()->SetLocalRotation(game_.propQuaternion);
  // A red packet shows the currency pile of the install's flow.
  if (!box) {
    if (auto* renderer = icon->GetComponent<Engine::SpriteRenderer>())
      UIUtils::ReplaceSpriteRendererInAtlas(renderer, AssetManager::Instance().GetQian3IconPath(), false);
  }
}

void EntityMatchPresenter::ShowCaptureHints(const std::vector<int>& victims, const std::vector<int>& pathSquares) {
  for (int chess : victims) {
    if (ChessLogic* logic = PieceEntity(chess)) logic->ShowBeKill();
    // Noted even without an entity, since HideCaptureHints looks each piece up again.
    hintedChess_.push_back(chess);
  }
  // The markers sway along the board's screen vertical: the board's
  // quarter turns (90 and 270 degrees) swap its axes.
  const bool turned = static_cast<int>(game_.PlayerSelectTeam) % 2 == 1;
  for (int square : pathSquares) {
    MapPointData* point = Board() ? Board()->GetMapPointByIndex(square) : nullptr;
    Engine::GameObject* marker = point ? point->KillPathIcon.get() : nullptr;
    // An active marker is already swaying. A second tween would compete with the first, and the
    // square would be listed twice.
    if (marker == nullptr || marker->activeSelf()) continue;
    marker->SetActive(true);
    Engine::Transform* at = marker->transform();
    const Engine::Vector3 d = turned ? at->right() : at->up();
    const Engine::Vector3 end(0.1f * d.x, 0.1f * d.y, 0.1f * d.z);
    // Starts at one end of the sway: for an up vector of (0, 1, 0) the marker goes from -0.1 to
    // 0.1 in 0.3 s and back, until HideCaptureHints ends it.
    at->SetLocalPosition(Engine::Vector3(-end.x, -end.y, -end.z));
    Engine::Tweens::LocalMove(at, end, 0.3f).SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
    hintedSquares_.push_back(square);
  }
}

void EntityMatchPresenter::HideCaptureHints() {
  for (int square : hintedSquares_) {
    MapPointData* point = Board() ? Board()->GetMapPointByIndex(square) : nullptr;
    Engine::GameObject* marker = point ? point->KillPathIcon.get() : nullptr;
    if (marker == nullptr) continue;
    // The sway loops without end, so it has to be killed here; hiding the marker alone would not
    // remove the tween.
    Engine::Tweens::KillAll(marker->transform());
    marker->SetActive(false);
  }
  for (int chess : hintedChess_) {
    if (ChessLogic* logic = PieceEntity(chess)) logic->HideBeKill();
  }
  // Emptied last, as both loops above read these lists. A second call then finds nothing to do.
  hintedSquares_.clear();
  hintedChess_.clear();
}

void EntityMatchPresenter::PlaySound(int soundId) { SoundExtension::PlaySound(GameEntryBase::Sound(), soundId); }

void EntityMatchPresenter::Vibrate() {
  // Does nothing when no platform component is present.
  if (PlatformComponentBase* platform = GameEntryBase::Platform()) platform->Vibrate(1);
}

void EntityMatchPresenter::ShowTeamFinishEffect() {
  if (MapLogic* map = Board()) map->ShowTeamFinishEffect();
}

void EntityMatchPresenter::Shake() { game_.Shake(); }

// ---------------------------------------------------------------- facts

GameMode EntityMatchPresenter::CurGameMode() const { return game_.CurGameMode; }
// These answers are read from the engine on each call and not stored here, so a piece sees a new
// roll team or mode at once.
MapSize EntityMatchPresenter::CurMapSize() const { return game_.CurMapSize; }
ChessTeam EntityMatchPresenter::PlayerSelectTeam() const { return game_.PlayerSelectTeam; }
ChessTeam EntityMatchPresenter::CurRollTeam() const { return game_.CurRollTeam; }
Engine::Quaternion EntityMatchPresenter::propQuaternion() const { return game_.propQuaternion; }
Engine::Color EntityMatchPresenter::GetColorByTeam(ChessTeam team) const { return game_.GetColorByTeam(team); }
bool EntityMatchPresenter::IsGuideComplete() const { return game_.Readers().IsCompleteGameGuide(); }

}  // namespace QZ::Main
