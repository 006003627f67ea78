/*
 * Decodes the age-rating picture; an absent, empty or undecodable text gives an empty string, so
 * callers cannot tell these apart.
 */
#include "game/platform/QZAntiAddictionResultsData.h"

#include "runtime/util/StringUtils.h"

namespace QZ::Main {

std::string QZAntiAddictionResultsData::getAgeTipsIconBytes() const {
  if (!getAgeTipsIcon || getAgeTipsIcon->empty()) return {};
  return StringUtils::Base64Decode(*getAgeTipsIcon).value_or(std::string{});
}

}  // namespace QZ::Main
