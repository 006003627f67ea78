#pragma once

#include <functional>
#include <string>

namespace QZ::Main {

// The one-button notices of the cash-out flow: the confirm form with the
// localized text of a key, "Common.Ok" and the title "Common.Tip".
struct CashNotice {
  static void Show(const std::string& contentKey, std::function<void()> confirmAction = {});
  // A notice whose title is given as it is shown (not a key).
  static void ShowTitled(const std::string& title, const std::string& contentKey);
};

}  // namespace QZ::Main
