#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "runtime/core/Record.h"

namespace QZ::Main {

// Progress in one game mode. The unlock flag is stored under its property
// name only; the other values under both names.
class GameModeData {
 public:
  int mGameCount = 0;
  int mGameWinCount = 0;
  int mWinStreakCount = 0;
  int mGameInfoIndex = 0;  // Stage: the next stage row; Collect: wins counted again

  GameModeData() = default;
  explicit GameModeData(bool isUnlock) : mIsUnlock(isUnlock) {}

  int GameCount() const { return mGameCount; }
  void SetGameCount(int v) { mGameCount = v; }
  int GameWinCount() const { return mGameWinCount; }
  void SetGameWinCount(int v) { mGameWinCount = v; }
  int WinStreakCount() const { return mWinStreakCount; }
  void SetWinStreakCount(int v) { mWinStreakCount = v; }
  int GameInfoIndex() const { return mGameInfoIndex; }
  void SetGameInfoIndex(int v) { mGameInfoIndex = v; }
  bool IsUnlock() const { return mIsUnlock; }
  void SetIsUnlock(bool v) { mIsUnlock = v; }

  QZ_RECORD(GameModeData, QZ_PROPERTY(GameCount, SetGameCount), QZ_PROPERTY(GameWinCount, SetGameWinCount),
            QZ_PROPERTY(WinStreakCount, SetWinStreakCount), QZ_PROPERTY(GameInfoIndex, SetGameInfoIndex),
            QZ_PROPERTY(IsUnlock, SetIsUnlock), QZ_FIELD(mGameCount), QZ_FIELD(mGameWinCount),
            QZ_FIELD(mWinStreakCount), QZ_FIELD(mGameInfoIndex))

 private:
  bool mIsUnlock = false;
};

// The match progress, saved under "GameData". A mode record or level list
// missing from a stored text reads as none.
class GameData {
 public:
  using Levels = std::optional<std::vector<int>>;

  bool mIsCompleteGameGuide = false;
  int mLuckyLudoNum = 0;
  int mShieldNum = 0;
  int mGamePlayCount = 0;
  int mGameWinCount = 0;
  int mGameWinStreak = 0;
  std::optional<GameModeData> LocalModeData;
  std::optional<GameModeData> QuickModeData;
  std::optional<GameModeData> OnLineModeData;
  std::optional<GameModeData> StageModeData;
  std::optional<GameModeData> CollectModeData;
  Levels mOnlineAiLevel;
  Levels mLocalAiLevel;
  int mLocal2PAiLevel = 0;

#define QZ_GAME_PROPERTY(Type, Name, member)   \
  const Type& Name() const { return member; } \
  void Set##Name(Type value) { member = std::move(value); }
  QZ_GAME_PROPERTY(bool, IsCompleteGameGuide, mIsCompleteGameGuide)
  QZ_GAME_PROPERTY(int, LuckyLudoNum, mLuckyLudoNum)
  QZ_GAME_PROPERTY(int, ShieldNum, mShieldNum)
  QZ_GAME_PROPERTY(int, GamePlayCount, mGamePlayCount)
  QZ_GAME_PROPERTY(int, GameWinCount, mGameWinCount)
  QZ_GAME_PROPERTY(int, GameWinStreak, mGameWinStreak)
  QZ_GAME_PROPERTY(Levels, OnlineAiLevel, mOnlineAiLevel)
  QZ_GAME_PROPERTY(Levels, LocalAiLevel, mLocalAiLevel)
  QZ_GAME_PROPERTY(int, Local2PAiLevel, mLocal2PAiLevel)
#undef QZ_GAME_PROPERTY

  QZ_RECORD(GameData, QZ_PROPERTY(IsCompleteGameGuide, SetIsCompleteGameGuide),
            QZ_PROPERTY(LuckyLudoNum, SetLuckyLudoNum), QZ_PROPERTY(ShieldNum, SetShieldNum),
            QZ_PROPERTY(GamePlayCount, SetGamePlayCount), QZ_PROPERTY(GameWinCount, SetGameWinCount),
            QZ_PROPERTY(GameWinStreak, SetGameWinStreak), QZ_PROPERTY(OnlineAiLevel, SetOnlineAiLevel),
            QZ_PROPERTY(LocalAiLevel, SetLocalAiLevel), QZ_PROPERTY(Local2PAiLevel, SetLocal2PAiLevel),
            QZ_FIELD(mIsCompleteGameGuide), QZ_FIELD(mLuckyLudoNum), QZ_FIELD(mShieldNum), QZ_FIELD(mGamePlayCount),
            QZ_FIELD(mGameWinCount), QZ_FIELD(mGameWinStreak), QZ_FIELD(LocalModeData), QZ_FIELD(QuickModeData),
            QZ_FIELD(OnLineModeData), QZ_FIELD(StageModeData), QZ_FIELD(CollectModeData), QZ_FIELD(mOnlineAiLevel),
            QZ_FIELD(mLocalAiLevel), QZ_FIELD(mLocal2PAiLevel))
};

}  // namespace QZ::Main
