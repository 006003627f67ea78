#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// Reward damping: bands of the red-packet balance, each with the amount
// ranges of the damped missions. `Min` and `Max` are per country
// (Indonesia, India, USA last; `Max` 0 for no upper bound); every mission
// column holds six amounts: lowest and highest for Indonesia, for India and
// for USA. A mission column is named after its mission id.
class QZRewardDampInfo final : public QZTableRow<QZRewardDampInfo> {
 public:
  std::vector<int> Min;
  std::vector<int> Max;
  std::vector<int> FlyRdp;
  std::vector<int> DailyMission;
  std::vector<int> DailyMissionAd;
  std::vector<int> Achievement;
  std::vector<int> AchievementAd;
  std::vector<int> OnLine;
  std::vector<int> OnLineAd;
  std::vector<int> LuckyCoin;
  std::vector<int> LuckyCoinAd;
  std::vector<int> LuckyBox;
  std::vector<int> LuckyBoxAd;
  std::vector<int> PassStage;
  std::vector<int> ProgressAdd;
  std::vector<int> Arrive;
  std::vector<int> Slot;

  static constexpr auto Columns() {
    using R = QZRewardDampInfo;
    return TableColumns(Skipped(), Column("Min", &R::Min), Column("Max", &R::Max), Column("FlyRdp", &R::FlyRdp),
                        Column("DailyMission", &R::DailyMission), Column("DailyMissionAd", &R::DailyMissionAd),
                        Column("Achievement", &R::Achievement), Column("AchievementAd", &R::AchievementAd),
                        Column("OnLine", &R::OnLine), Column("OnLineAd", &R::OnLineAd),
                        Column("LuckyCoin", &R::LuckyCoin), Column("LuckyCoinAd", &R::LuckyCoinAd),
                        Column("LuckyBox", &R::LuckyBox), Column("LuckyBoxAd", &R::LuckyBoxAd),
                        Column("PassStage", &R::PassStage), Column("ProgressAdd", &R::ProgressAdd),
                        Column("Arrive", &R::Arrive), Column("Slot", &R::Slot));
  }

  void Validate() const;

  // The amount column of a mission id; null for an id without a column
  // (its caller keeps the amount it has).
  const std::vector<int>* MissionAmounts(std::string_view missionId) const;
  // The country's lowest and highest amount of a mission; none for an id
  // without a column.
  std::optional<std::pair<int, int>> MissionRange(std::string_view missionId, Country country) const;

  // The band of a balance: cut to a whole number n (towards zero), the first
  // row in file order with Min <= n <= Max (Max at least 1) or Min <= n
  // (Max 0) for the country; the last row when none matches; none for an
  // empty table.
  static const QZRewardDampInfo* FindBand(const std::vector<const QZRewardDampInfo*>& rows, Country country,
                                          double balance);
};

}  // namespace QZ::Main
