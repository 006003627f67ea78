#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/platform/QZPayType.h"

namespace QZ {

// One payment result from the host platform (JSON mapper record).
class QZPayData : public QZModelBase {
 public:
  int Id() const override { return m_Id; }

  int mPayId = 0;
  QZPayType mPayType = QZPayType::InApp;
  CallBackStatus mStatus = CallBackStatus::CALL_NONE;
  std::string mProductId;
  std::string mPrice;
  int64_t mPurchaseTime = 0;

  QZ_RECORD_DERIVED(QZPayData, QZModelBase, QZ_FIELD(mPayId), QZ_FIELD(mPayType), QZ_FIELD(mStatus),
                    QZ_FIELD(mProductId), QZ_FIELD(mPrice), QZ_FIELD(mPurchaseTime))
};

// A list of payments (1 or 2 as the host platform sends it).
class QZPayList : public QZModelBase {
 public:
  int Id() const override { return m_Id; }

  std::vector<QZPayData> mValue;
  int mType = 0;

  QZ_RECORD_DERIVED(QZPayList, QZModelBase, QZ_FIELD(mValue), QZ_FIELD(mType))
};

}  // namespace QZ
