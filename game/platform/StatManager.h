#pragma once

#include <string>

#include "game/startup/RunScopedInstance.h"
#include "runtime/core/Record.h"

namespace QZ::Main {

// Today's advert, match and lucky-wheel counts, saved under "StatKey".
struct StatData {
  int JiliCount = 0;
  int ChapinCount = 0;
  int GameBeingCount = 0;
  int GameFinishCount = 0;
  int GameEndCount = 0;
  int LuckyWheelCount = 0;

  QZ_RECORD(StatData, QZ_FIELD(JiliCount), QZ_FIELD(ChapinCount), QZ_FIELD(GameBeingCount), QZ_FIELD(GameFinishCount),
            QZ_FIELD(GameEndCount), QZ_FIELD(LuckyWheelCount))
};

// Daily statistics with their milestone analytics events.
class StatManager : public RunScopedInstance<StatManager> {
 public:
  static constexpr const char* SaveKey = "StatKey";

  StatData UserData;

  void SaveUserData();
  void NewDayInit(bool isNewDay);
  void AddJiliCount();
  void AddChapinCount();
  void AddGameBeingCount();
  void AddGameFinishCount();
  void AddGameEndCount();
  void AddLuckyWheelCount();

 protected:
  StatManager() = default;
  void InitData() override;

 private:
  void AddAdCount(int& count, const char* eventFormat);
  void AddDayCount(int& count, const char* eventFormat);
};

}  // namespace QZ::Main
