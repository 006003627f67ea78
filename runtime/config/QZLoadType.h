#pragma once

namespace QZ {

// Format of data tables and configuration files.
enum class QZLoadType { Text = 0, Bytes = 1, OnlyTextInEditor = 2 };

}  // namespace QZ
