#pragma once

#include <string>

#include "game/startup/ui/UIFormId.h"

namespace QZ::Main {

// The enumeration name of a form id ("HomeForm"); the number as text for a
// value without a name.
std::string UIFormIdName(UIFormId id);

}  // namespace QZ::Main
