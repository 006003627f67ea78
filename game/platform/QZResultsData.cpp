#include "game/platform/QZResultsData.h"


namespace QZ::Main {

std::string QZResultsData::GetErrorMessage() const {
  return "call: " + callBackName + " code: " + std::to_string(code) + ", msg: " + msg;
}

}  // namespace QZ::Main
