#pragma once

#include <string>

#include "runtime/core/Record.h"

namespace QZ::Main {

// Base of every answer of the cash-reward platform and its local emulation.
struct QZResultsData {
  std::string callBackName;
  bool ret = false;
  int code = 0;
  std::string msg;
  std::string originalData;

  std::string GetErrorMessage() const;

  QZ_RECORD(QZResultsData, QZ_FIELD(callBackName), QZ_FIELD(ret), QZ_FIELD(code), QZ_FIELD(msg),
            QZ_FIELD(originalData))
};

}  // namespace QZ::Main
