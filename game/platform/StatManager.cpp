#include "game/platform/StatManager.h"

#include "game/match/PlayerManager.h"
#include "game/platform/QZTalkingDataManager.h"

namespace QZ::Main {

void StatManager::InitData() {
  UserData = PlayerManager::GetCustomData<StatData>(SaveKey).value_or(StatData{});
  SaveUserData();
}

void StatManager::SaveUserData() { PlayerManager::SaveCustomData(SaveKey, UserData); }

void StatManager::NewDayInit(bool isNewDay) {
  if (!isNewDay) return;
  UserData = StatData{};
  SaveUserData();
}

void StatManager::AddAdCount(int& count, const char* eventFormat) {
  ++count;
  SaveUserData();
  if (count % 10 == 0 && count >= 10 && count <= 100)
    QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::EventName(eventFormat, count, "00"), true);
}

// Events name the count before this one, for the first eleven of the day.
void StatManager::AddDayCount(int& count, const char* eventFormat) {
  if (count <= 10) QZTalkingDataManager::Instance().OnEvent(QZTalkingDataManager::EventName(eventFormat, count, "00"), true);
  ++count;
  SaveUserData();
}

void StatManager::AddJiliCount() { AddAdCount(UserData.JiliCount, QZTalkingDataManager::JiliDay_X); }
void StatManager::AddChapinCount() { AddAdCount(UserData.ChapinCount, QZTalkingDataManager::ChapinDay_X); }
void StatManager::AddGameBeingCount() { AddDayCount(UserData.GameBeingCount, QZTalkingDataManager::GameBeingDay_X); }
void StatManager::AddGameFinishCount() { AddDayCount(UserData.GameFinishCount, QZTalkingDataManager::GameFinishDay_X); }
void StatManager::AddGameEndCount() { AddDayCount(UserData.GameEndCount, QZTalkingDataManager::GameEndDay_X); }

void StatManager::AddLuckyWheelCount() {
  QZTalkingDataManager::Instance().OnEvent(
      QZTalkingDataManager::EventName(QZTalkingDataManager::LuckyWheel_DayX, UserData.LuckyWheelCount + 1, "00"), true);
  ++UserData.LuckyWheelCount;
  SaveUserData();
}

}  // namespace QZ::Main
