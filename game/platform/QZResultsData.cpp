/*
 * Formats a reply as one line; null texts print as empty.
 */
#include "game/platform/QZResultsData.h"

#include "runtime/util/QZString.h"

namespace QZ::Main {

std::string QZResultsData::GetErrorMessage() const {
  return QZString::Format("call: {0} code: {1}, msg: {2}", TextOf(callBackName), code, TextOf(msg));
}

}  // namespace QZ::Main
