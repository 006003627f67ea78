/*
 * Shared constants for the economy code: two enums with fixed integer values and two groups of
 * compile-time strings. It holds no state and runs no logic. Callers pick an enumerator or a
 * string and hand it on, for example as the source text of a dialog's open argument.
 */
#pragma once

namespace QZ::Main {

// Kinds of assets; the ledger books HongBao (red packets) and YuanBao (ingots).
enum class AssetType : int {
  // Values are written out, so an entry added between others does not renumber the ones after it.
  None = 0,
  HongBao = 1,
  YuanBao = 2,
  DaTi = 3,
  QianDao = 4,
  JinDu = 5,
  Pieces = 6,
  JiangPai = 7,
  PigCoin = 8,
  Box = 9,
};

// What follows a successful claim.
enum class AssetReceiveType : int {
  ShowReceiveForm = 0,
  WaitToShowReceiveForm = 1,
  RefreshUI = 2,
  RefreshAsset = 3,
  ImmediatelyReceiveForm = 4,
  NoOperation = 5,
};

// Claim sources, each equal to its own name.
struct AssetFormSource {
  // These are plain character pointers: compare them through std::string, because == between two
  // pointers compares addresses and not text.
  static constexpr const char* PassStage = "PassStage";
  static constexpr const char* Bubble = "Bubble";
  static constexpr const char* SignIn = "SignIn";
  static constexpr const char* Online = "Online";
  static constexpr const char* Task = "Task";
  static constexpr const char* Achievement = "Achievement";
  static constexpr const char* Turntable = "Turntable";
  static constexpr const char* FlyRdp = "FlyRdp";
  static constexpr const char* Surprise = "Surprise";
  static constexpr const char* PiggyBank = "PiggyBank";
  static constexpr const char* AutoAdStage = "AutoAdStage";
  static constexpr const char* SaveContinuousRight = "SaveContinuousRight";
  static constexpr const char* LuckyBox = "LuckyBox";
  static constexpr const char* LuckyGuess = "LuckyGuess";
  static constexpr const char* LuckyCoin = "LuckyCoin";
  static constexpr const char* Slot = "Slot";
  static constexpr const char* LaunchGame = "LaunchGame";
  static constexpr const char* Arrive = "Arrive";
  static constexpr const char* Progress = "Progress";
  static constexpr const char* GiveBack = "GiveBack";
  static constexpr const char* Test = "Test";
};

// Asset names of the reward platform.
struct AssetNames {
  // GetCashManager matches asset names exactly; a name it cannot find counts as a stock of 0 and
  // an exchange rate of 1.
  static constexpr const char* HongBao = "红包";
  static constexpr const char* YuanBao = "元宝";
  static constexpr const char* Coin = "coin";
};

}  // namespace QZ::Main
