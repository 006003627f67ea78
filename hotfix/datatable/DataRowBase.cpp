/*
 * Gives rows without a byte form a default that logs a warning and reports the row as not read.
 */
#include "hotfix/datatable/DataRowBase.h"

#include "framework/base/Log.h"

namespace QZ::Hotfix {

bool DataRowBase::ParseDataRow(std::span<const uint8_t>, int, int, const std::any&) {
  Framework::Log::Warning(
      "Not implemented ParseDataRow(byte[] dataRowBytes, int startIndex, int length, object userData).");
  return false;
}

}  // namespace QZ::Hotfix
