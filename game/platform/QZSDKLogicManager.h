#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/platform/QZNormalTransformResultData.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

// The facade of the cash-reward platform: the start-up chain, exchanges
// and the match reports. `gotoLocal` picks the local emulation.
class QZSDKLogicManager : public RunScopedInstance<QZSDKLogicManager> {
 public:
  using TransformCallback = std::function<void(bool, const QZNormalTransformResultData*)>;

  bool TarvolinkInit = false;
  // Starts the cash-reward platform's SDK chain: records the first-open
  // time once and waits (TarvolinkInit false) until the chain reports back.
  void InitTarvolink(bool gotoLocal);

  void ReportStartPlay(const std::string& name, bool gotoLocal);
  void ReportEndPlay(const std::string& name, const std::string& result, bool gotoLocal);
  void ReportGameMatch(bool gotoLocal);
  void Transform(const std::string& missionId, double amount, bool gotoLocal, const TransformCallback& callBack);

  // Whole seconds since the last ReportStartPlay, clamped to int32; 0 when
  // no match start was reported in this run.
  int SecondsSinceStartPlay() const;

 protected:
  QZSDKLogicManager() = default;

 private:
  int64_t startPlayMillis_ = 0;
};

}  // namespace QZ::Main
