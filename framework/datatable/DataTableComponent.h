#pragma once

#include "framework/base/FrameworkComponent.h"

namespace Framework {

// Will hold the content tables: made by row type and optional name, read from text or binary assets, rows by id, by predicate or in file order.
class DataTableComponent : public FrameworkComponent {};

}  // namespace Framework
