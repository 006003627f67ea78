#pragma once

#include "hotfix/base/HFInstance.h"

namespace QZ::Hotfix {

// The layer's UI manager (HFGameEntry::UI()); it holds nothing yet.
class UiManager : public HFInstance<UiManager> {};

}  // namespace QZ::Hotfix
