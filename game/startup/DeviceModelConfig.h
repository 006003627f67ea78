#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

namespace QZ::Main {

// Graphics quality levels.
enum class QualityLevelType : uint8_t { Fastest = 0, Fast = 1, Simple = 2, Good = 3, Beautiful = 4, Fantastic = 5 };

// One device model and the quality level it gets.
class DeviceModel {
 public:
  const std::string& DeviceName() const { return m_DeviceName; }
  const std::string& ModelName() const { return m_ModelName; }
  QualityLevelType QualityLevel() const { return m_QualityLevel; }

  std::string m_DeviceName;
  std::string m_ModelName;
  QualityLevelType m_QualityLevel = QualityLevelType::Fastest;

  QZ_RECORD(DeviceModel, QZ_FIELD(m_DeviceName), QZ_FIELD(m_ModelName), QZ_FIELD(m_QualityLevel))
};

// The configuration asset that maps device models to a quality level.
class DeviceModelConfig {
 public:
  std::vector<DeviceModel> GetDeviceModels() const { return m_DeviceModels; }
  void NewDeviceModel() { m_DeviceModels.emplace_back(); }
  void RemoveDeviceModelAt(std::size_t index) {
    if (index < m_DeviceModels.size()) m_DeviceModels.erase(m_DeviceModels.begin() + static_cast<long>(index));
  }
  // The level of the first entry for this device's model; Fastest when none.
  QualityLevelType GetDefaultQualityLevel() const;

  std::vector<DeviceModel> m_DeviceModels;

  QZ_RECORD(DeviceModelConfig, QZ_FIELD(m_DeviceModels))
};

}  // namespace QZ::Main
