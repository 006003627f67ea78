/*
 * Supplies fallback parse forms for rows: the text form warns and reports failure, and the byte
 * form defers to DataRowBase, so a row class must override the form its data arrives in.
 */
#include "hotfix/datarow/HFDataTable.h"

#include "framework/base/Log.h"

namespace QZ::Hotfix {

bool HFDataTable::ParseDataRow(std::string_view, const std::any&) {
  Framework::Log::Warning("Not implemented ParseDataRow(string dataRowString, object userData).");
  return false;
}

bool HFDataTable::ParseDataRow(std::span<const uint8_t> dataRowBytes, int startIndex, int length,
                               const std::any& userData) {
  return DataRowBase::ParseDataRow(dataRowBytes, startIndex, length, userData);
}

}  // namespace QZ::Hotfix
