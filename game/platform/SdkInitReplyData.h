#pragma once

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// Answer of the install-referrer query.
struct GPIRResultsData : QZResultsData {
  QZ_RECORD_DERIVED(GPIRResultsData, QZResultsData)
};

// Answer of the attribution SDK's start.
struct QZAppsflyerResultsData : QZResultsData {
  QZ_RECORD_DERIVED(QZAppsflyerResultsData, QZResultsData)
};

}  // namespace QZ::Main
