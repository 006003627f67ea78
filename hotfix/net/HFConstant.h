#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace QZ::Hotfix {

// The layer's command black list and net keys.
struct HFConstant {
  static inline const std::vector<std::string> mBlack = {"10006"};
  static bool GetBlack(const std::string& command) {
    return std::find(mBlack.begin(), mBlack.end(), command) != mBlack.end();
  }

  struct NetKey {
    static constexpr const char* Command_Time = "time";
    static constexpr const char* AdviceQuorvelle = "adviceQuorvelle";
    static constexpr const char* ComfirmMail = "comfirmMail";
    static constexpr const char* Login = "playerLogin";
  };
};

}  // namespace QZ::Hotfix
