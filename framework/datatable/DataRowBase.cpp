/*
 * Default parsers for row classes that support only one of the two forms: they ignore their input,
 * log a warning and return false, which makes the table's read fail at that row.
 */
#include "framework/datatable/DataRowBase.h"

#include "framework/base/Log.h"

namespace Framework {

bool DataRowBase::ParseDataRow(std::string_view /*dataRowString*/, const std::any& /*userData*/) {
  Log::Warning("Not implemented ParseDataRow(string dataRowString, object userData).");
  return false;
}

bool DataRowBase::ParseDataRow(std::span<const uint8_t> /*dataRowBytes*/, int /*startIndex*/, int /*length*/,
                               const std::any& /*userData*/) {
  Log::Warning("Not implemented ParseDataRow(byte[] dataRowBytes, int startIndex, int length, object userData).");
  return false;
}

}  // namespace Framework
