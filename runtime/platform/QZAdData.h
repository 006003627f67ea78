#pragma once

#include <string>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/platform/AdsType.h"

namespace QZ {

// An advert status or result from the host platform (JSON mapper record).
class QZAdData : public QZModelBase {
 public:
  int Id() const override { return m_Id; }

  AdsType mType = AdsType::AT_Banner_Top;
  CallBackStatus mStatus = CallBackStatus::CALL_NONE;
  std::string adUnitId;
  std::string adSourceName;
  std::string adSourceId;
  std::string ecpm;
  std::string mPlaceId;
  std::string mErrorCode;
  std::string mErrorMessage;
  std::string tid;  // transaction id of a paid advert, which the reward platform checks a claim against

  QZ_RECORD_DERIVED(QZAdData, QZModelBase, QZ_FIELD(mType), QZ_FIELD(mStatus), QZ_FIELD(adUnitId),
                    QZ_FIELD(adSourceName), QZ_FIELD(adSourceId), QZ_FIELD(ecpm), QZ_FIELD(mPlaceId),
                    QZ_FIELD(mErrorCode), QZ_FIELD(mErrorMessage), QZ_FIELD(tid))
};

}  // namespace QZ
