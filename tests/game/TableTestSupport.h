/*
 * Lets a test run the same generic code over each row class and compare rows without naming their
 * fields. ForEachRowType supplies the class and its index, and the two field helpers walk the
 * column descriptors returned by Row::Columns(). The index is also used to look up entries in the
 * type and name lists, so the tuple order has to match theirs. Both helpers report names instead
 * of a bool, so a failed comparison with an empty list prints the columns concerned.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/startup/tables/QZAchieveInfo.h"
#include "game/startup/tables/QZAiLevelInfo.h"
#include "game/startup/tables/QZBetInfo.h"
#include "game/startup/tables/QZChessFinishRewardInfo.h"
#include "game/startup/tables/QZCountryInfo.h"
#include "game/startup/tables/QZEmojiInfo.h"
#include "game/startup/tables/QZEntityInfo.h"
#include "game/startup/tables/QZGetCashInfo.h"
#include "game/startup/tables/QZHeadInfo.h"
#include "game/startup/tables/QZLevelInfo.h"
#include "game/startup/tables/QZLocalAssetInfo.h"
#include "game/startup/tables/QZLocalExchangeInfo.h"
#include "game/startup/tables/QZLocalMissionInfo.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "game/startup/tables/QZLocalStrategyInfo.h"
#include "game/startup/tables/QZLocalWithdrawalInfo.h"
#include "game/startup/tables/QZNameInfo.h"
#include "game/startup/tables/QZRankingRewardInfo.h"
#include "game/startup/tables/QZRewardDampInfo.h"
#include "game/startup/tables/QZRollNumInfo.h"
#include "game/startup/tables/QZSceneInfo.h"
#include "game/startup/tables/QZSoundInfo.h"
#include "game/startup/tables/QZStageInfo.h"
#include "game/startup/tables/QZTaskInfo.h"
#include "game/startup/tables/QZTurntableInfo.h"
#include "game/startup/tables/QZUIFormInfo.h"

namespace TableTesting {

using namespace QZ::Main;

// The 26 row classes, in the loading order of QZDataTableNameList.
using AllRowTypes =
    std::tuple<QZAchieveInfo, QZAiLevelInfo, QZBetInfo, QZChessFinishRewardInfo, QZCountryInfo, QZEmojiInfo,
               QZEntityInfo, QZGetCashInfo, QZHeadInfo, QZLevelInfo, QZLocalAssetInfo, QZLocalExchangeInfo,
               QZLocalMissionInfo, QZLocalPiggyBankInfo, QZLocalStrategyInfo, QZLocalWithdrawalInfo, QZNameInfo,
               QZRankingRewardInfo, QZRewardDampInfo, QZRollNumInfo, QZSceneInfo, QZSoundInfo, QZStageInfo,
               QZTaskInfo, QZTurntableInfo, QZUIFormInfo>;

// Calls visit.template operator()<Row>(index) for every row class.
template <class Visit>
void ForEachRowType(Visit&& visit) {
  // The comma fold calls the visitor from left to right, so the indexes arrive as 0, 1, 2 and so
  // on. A visitor that returns early ends its own visit and not the walk.
  [&]<size_t... I>(std::index_sequence<I...>) {
    (visit.template operator()<std::tuple_element_t<I, AllRowTypes>>(I), ...);
  }(std::make_index_sequence<std::tuple_size_v<AllRowTypes>>{});
}

// Names of the declared fields (and "Id") whose values differ between a and b.
template <class Row>
std::vector<std::string> DifferentFields(const Row& a, const Row& b) {
  std::vector<std::string> names;
  // The id is compared through its accessor and reported under a fixed name, apart from the column
  // walk.
  if (a.Id() != b.Id()) names.emplace_back("Id");
  std::apply(
      [&](const auto&... column) {
        const auto one = [&](const auto& c) {
          // Descriptors without a member pointer, such as those of skipped columns, have nothing
          // to compare and are dropped at compile time.
          if constexpr (requires { c.member; }) {
            // Written with == and a negation, so a field type needs no other operator. Floats are
            // compared exactly, which suits values that should survive encoding bit for bit.
            if (!(a.*c.member == b.*c.member)) names.emplace_back(c.name);
          }
        };
        (one(column), ...);
      },
      Row::Columns());
  return names;
}

// Names of the declared fields that still hold their default value.
template <class Row>
std::vector<std::string> DefaultFields(const Row& row) {
  std::vector<std::string> names;
  // A newly built row is the reference, so the defaults come from the row class itself. A cell
  // that legitimately equals its default is listed too; fixtures therefore need other values, such
  // as true for a flag that starts as false.
  const Row fresh;
  std::apply(
      [&](const auto&... column) {
        const auto one = [&](const auto& c) {
          if constexpr (requires { c.member; }) {
            if (row.*c.member == fresh.*c.member) names.emplace_back(c.name);
          }
        };
        (one(column), ...);
      },
      Row::Columns());
  return names;
}

}  // namespace TableTesting
