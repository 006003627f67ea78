#pragma once

#include <cstdint>

namespace QZ::Main {

// What a UI change event asks open forms to refresh. RefreshUI and CloseUI
// carry the addressed form's UIFormId; PlayeFormButtonShow the id of the
// screen now shown; UIOpenFormSetId a UIChangeEventData.
enum class UIChangeEventType : int32_t {
  RefreshProp = 0,
  RefreshRedPoint = 1,
  LanauageChange = 2,
  GuideStep = 3,
  GuideFingerShow = 4,
  GuideFinishNow = 5,
  RefreshUI = 6,
  CloseUI = 7,
  RefreshAsset = 8,
  RefrshSignFormHome = 9,
  RefreshSavePot = 10,
  LevelUp = 11,
  ReloadHeadImage = 12,
  RefreshCashTips = 13,
  UseLuckyDice = 14,
  RefreshTreasureBox = 15,
  RefreshOnLine = 16,
  ShowEmoji = 17,
  ForceShowEmoji = 18,
  RefreshLuckyRecord = 19,
  PlayeFormButtonShow = 20,
  TouchOtherGuideTarget = 21,
  TurnTableUpGrade = 22,
  RefreshDice = 23,
  RefreshCollect = 24,
  InitBet = 25,
  GetBet = 26,
  OnOnlyHomeForm = 27,
  OnOnlyGameForm = 28,
  UIOpenFormSetId = 29,
  GetFastWithdrawalChip = 30,
  CloseTestAdNative = 31,
};

}  // namespace QZ::Main
