/*
 * Borrows QZResultsData's error formatting by copying the three fields into a temporary record.
 */
#include "game/platform/QZAppLovinResultsData.h"

namespace QZ::Main {

std::string QZAppLovinResultsData::GetErrorMessage() const {
  QZResultsData same;
  same.callBackName = callBackName;
  same.code = code;
  same.msg = msg;
  return same.GetErrorMessage();
}

}  // namespace QZ::Main
