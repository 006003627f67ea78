#pragma once

#include <array>
#include <string_view>

namespace QZ::Main {

// The content tables the preload reads, in loading order. Each name is the
// base name of its file and, after "QZ", of its row class.
struct QZDataTableNameList {
  static constexpr std::array<std::string_view, 26> DataTableNames{
      "AchieveInfo",       "AiLevelInfo",       "BetInfo",          "ChessFinishRewardInfo", "CountryInfo",
      "EmojiInfo",         "EntityInfo",        "GetCashInfo",      "HeadInfo",              "LevelInfo",
      "LocalAssetInfo",    "LocalExchangeInfo", "LocalMissionInfo", "LocalPiggyBankInfo",    "LocalStrategyInfo",
      "LocalWithdrawalInfo", "NameInfo",        "RankingRewardInfo", "RewardDampInfo",       "RollNumInfo",
      "SceneInfo",         "SoundInfo",         "StageInfo",        "TaskInfo",              "TurntableInfo",
      "UIFormInfo"};
};

}  // namespace QZ::Main
