/*
 * Looks the running device up by exact, case-sensitive model name in the configured list, scanned
 * front to back, so an earlier entry wins over a later duplicate.
 */
#include "game/startup/DeviceModelConfig.h"

#include <algorithm>

#include "engine/platform/SystemInfo.h"

namespace QZ::Main {

QualityLevelType DeviceModelConfig::GetDefaultQualityLevel() const {
  const std::string& model = Engine::SystemInfo::deviceModel();
  const auto found = std::find_if(m_DeviceModels.begin(), m_DeviceModels.end(),
                                  [&](const DeviceModel& entry) { return entry.m_ModelName == model; });
  return found == m_DeviceModels.end() ? QualityLevelType::Fastest : found->m_QualityLevel;
}

}  // namespace QZ::Main
