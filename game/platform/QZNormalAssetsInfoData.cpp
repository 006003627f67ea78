/*
 * Turns a withdrawal's status code into Chinese display text; unlisted codes, such as the default
 * 0, read as unknown.
 */
#include "game/platform/QZNormalAssetsInfoData.h"

namespace QZ::Main {

std::string QZStrategyWithdrawRecordData::GetStatusMessage() const {
  switch (getStatus) {
    case 1:
      return "等待审核";
    case 2:
      return "审核通过";
    case 3:
      return "审核驳回";
    case 4:
      return "正在打款";
    case 5:
      return "提现失败";
    case 100:
      return "提现成功";
    default:
      return "未知";
  }
}

}  // namespace QZ::Main
