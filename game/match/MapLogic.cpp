/*
 * Fills the pooled board record from the template's nodes at each show and answers later questions
 * from it. OnInit finds the two node groups, OnShow rebuilds the lists, scales the board and hands
 * it to the current host, and OnHide gives the record back. After a hide the record pointer is
 * null, so lookups return null and the finish effect does nothing.
 */
#include "game/match/MapLogic.h"

#include <string>

#include "engine/tween/Tween.h"
#include "engine/world/WorldTweens.h"
#include "framework/base/Log.h"
#include "game/match/BoardConstants.h"
#include "game/match/MatchEntityHost.h"

namespace QZ::Main {

namespace {

void Append(MapData::MapPointList& list, Engine::Transform* node) {
  // A missing node or one without the component is left out, so a position in the list need not
  // equal the child index.
  MapPointData* point = node ? node->GetComponent<MapPointData>() : nullptr;
  if (point) list.emplace_back(point);
}

}  // namespace

// Only the child count decides: 76 squares give Normal, while 40, or no Points node at all, give
// Min.
MapSize MapLogic::Size() const {
  const int squares = Points ? Points->childCount() : 0;
  return squares >= BoardConstants::SquareCount(MapSize::Normal) ? MapSize::Normal : MapSize::Min;
}

void MapLogic::OnInit(const std::any& userData) {
  VQXEntityLogic::OnInit(userData);
  Points = transform()->Find("Points");
  Bases = transform()->Find("Bases");
  m_MapData = dynamic_cast<QZ::Main::MapData*>(EntityData::FromUserData(userData));
}

void MapLogic::OnShow(const std::any& userData) {
  VQXEntityLogic::OnShow(userData);
  // The shown record is the one the lists go to, also when the pool hands a
  // reused board another record than the one it was created with.
  if (auto* data = dynamic_cast<QZ::Main::MapData*>(m_Data)) m_MapData = data;
  if (!m_MapData || !Points || !Bases) {
    Framework::Log::Error("The board has no record or lacks 'Points' or 'Bases'.");
    return;
  }
  transform()->SetRotation(Engine::Quaternion::identity());
  // The root is straightened first, because turning it afterwards would carry these two children
  // along.
  Points->SetRotation(m_MapData->Rotation());
  Bases->SetRotation(m_MapData->Rotation());
  // ApplyScale reads the effect and the home columns, so the lists come first; the host is told
  // last and sees a finished board.
  ResetData();
  ApplyScale();
  if (MatchEntityHost* host = MatchEntityHost::Current()) host->SetCurMap(*this);
}

void MapLogic::OnHide(bool isShutdown, const std::any& userData) {
  EntityLogic::OnHide(isShutdown, userData);
  // The record goes back to its pool: nothing may read it through this map any more.
  if (m_MapData) m_MapData->Recycle();
  m_MapData = nullptr;
}

void MapLogic::ResetData() {
  QZ::Main::MapData& data = *m_MapData;
  data.LudoBaseDatas.clear();
  for (int t = 0; t < Bases->childCount(); ++t) {
    // A position in this list stands for the team, which holds only while no earlier base is
    // missing.
    Engine::Transform* base = Bases->Find("Base_" + std::to_string(t));
    if (LudoBaseData* component = base ? base->GetComponent<LudoBaseData>() : nullptr) {
      data.LudoBaseDatas.emplace_back(component);
    }
  }
  for (MapData::MapPointList* list : {&data.AllMapPoints, &data.MapPoints, &data.BlueDestinationPoints,
                                      &data.RedDestinationPoints, &data.GreenDestinationPoints,
                                      &data.YellowDestinationPoints}) {
    list->clear();
  }
  const int T = BoardConstants::TurnToDestinationStepNum(Size());
  const int D = BoardConstants::DestinationStepNum(Size());
  MapData::MapPointList* byColumn[] = {&data.BlueDestinationPoints, &data.RedDestinationPoints,
                                       &data.GreenDestinationPoints, &data.YellowDestinationPoints};
  for (int i = 0; i < Points->childCount(); ++i) {
    Engine::Transform* node = Points->Find("MapPoint_" + std::to_string(i));
    Append(data.AllMapPoints, node);
    // Squares 0 to T form the loop, then come four columns of D squares. With T = 51 and D = 6,
    // say, square 58 gives (58 - 51 - 1) / 6 = 1, Red. The bound T + 4 * D keeps the column index
    // at 3 or below.
    if (i <= T) {
      Append(data.MapPoints, node);
    } else if (i <= T + 4 * D) {
      Append(*byColumn[(i - T - 1) / D], node);
    }
  }
  Engine::Transform* effect = transform()->Find("Eff_TeamFinish/1");
  data.Eff_TeamFinish = effect ? effect->GetComponent<Engine::ParticleSystem>() : nullptr;
}

void MapLogic::ApplyScale() {
  const bool normal = Size() == MapSize::Normal;
  // The small board has 9 cells a side against 15, so 5/3 makes both equally wide: 9 * 5/3 = 15.
  // The effect hangs under the root, and its 3/5 cancels that enlargement.
  const float rootScale = normal ? BoardConstants::MapScale : 1.0f * 5.0f / 3.0f * BoardConstants::MapScale;
  const float effectScale = normal ? BoardConstants::MapScale : 1.0f * 3.0f / 5.0f * BoardConstants::MapScale;
  transform()->SetLocalScale(Engine::Vector3(rootScale, rootScale, rootScale));
  if (Engine::ParticleSystem* effect = m_MapData->Eff_TeamFinish.get()) {
    effect->transform()->SetLocalScale(Engine::Vector3(effectScale, effectScale, effectScale));
  }
  if (normal) return;
  const MatchEntityHost* host = MatchEntityHost::Current();
  const bool collect = host && host->CurGameMode() == GameMode::Collect;
  const Engine::Quaternion upright = host ? host->propQuaternion() : Engine::Quaternion::identity();
  for (int team = 0; team < 4; ++team) {
    const auto& column = m_MapData->DestinationPoints(team);
    MapPointData* first = column.empty() ? nullptr : column.front().get();
    Engine::GameObject* barrier = first ? first->Barrier.get() : nullptr;
    if (!barrier) continue;
    // On the small board the barrier of each team's first home square shows in Collect mode only;
    // without a host it is hidden.
    barrier->SetActive(collect);
    barrier->transform()->SetLocalRotation(upright);
  }
}

MapPointData* MapLogic::GetMapPointByIndex(int index) const {
  if (!m_MapData) return nullptr;
  for (const auto& point : m_MapData->AllMapPoints) {
    if (point && point->MapPointIndex == index) return point.get();
  }
  return nullptr;
}

void MapLogic::ShowWalkPathByIndex(int index) {
  if (MapPointData* point = GetMapPointByIndex(index)) ShowWalkPath(*point);
}

void MapLogic::ShowWalkPath(MapPointData& point) {
  Engine::SpriteRenderer* walkPath = point.WalkPath.get();
  if (!walkPath) return;
  walkPath->gameObject()->SetActive(true);
  const MatchEntityHost* host = MatchEntityHost::Current();
  Engine::Color color = host ? host->GetColorByTeam(host->CurRollTeam()) : Engine::Color::white();
  // Starting transparent, the first loop fades in and the yoyo loop fades back out before the node
  // is hidden.
  color.a = 0.0f;
  walkPath->SetColor(color);
  // The callback holds a weak reference, as the square can be destroyed while the tween runs.
  Engine::Ref<Engine::SpriteRenderer> renderer(walkPath);
  Engine::Tweens::Fade(walkPath, 1.0f, 0.3f)
      .SetEase(Engine::Ease::Linear)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .OnComplete([renderer] {
        if (renderer) renderer->gameObject()->SetActive(false);
      });
}

void MapLogic::ShowTeamFinishEffect() {
  if (m_MapData && m_MapData->Eff_TeamFinish) m_MapData->Eff_TeamFinish->Play();
}

}  // namespace QZ::Main
