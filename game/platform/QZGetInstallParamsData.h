#pragma once

#include <string_view>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Answer of "getInstallParams": the install's key/value parameters.
struct QZGetInstallParamsData : QZResultsData {
  QZList<QZDictionaryInfoData> param;

  // The text value of the first entry with that key; null when none.
  QZText GetValue(std::string_view key) const {
    if (!param) return std::nullopt;
    for (const auto& entry : *param)
      if (entry.key == key) return entry.valueString;
    return std::nullopt;
  }
  QZText GetUid() const { return GetValue("uid"); }
  QZText GetSourceId() const { return GetValue("sourceId"); }

  QZ_RECORD_DERIVED(QZGetInstallParamsData, QZResultsData, QZ_FIELD(param))
};

}  // namespace QZ::Main
