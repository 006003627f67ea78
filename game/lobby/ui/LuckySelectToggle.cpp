/*
 * Draws one bet toggle and one rules row. A LuckySelectToggle gets its outcome and callback from
 * Init, forwards the engine toggle's changes to that callback, and shows the win for a stake in
 * Refresh. RuleNode only draws, choosing its title by a Type set from outside.
 */
#include "game/lobby/ui/LuckySelectToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/economy/AssetManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/GlobalLogicManager.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void LuckySelectToggle::Awake() {
  if (Select_Toggle) {
    Select_Toggle->onValueChanged.AddListener(
        [this](bool isOn) {
          // Passes itself along, so one handler can serve all toggles and read the Type. A change
          // arriving before Init finds no callback and is dropped.
          if (OnValueChange) OnValueChange(isOn, this);
        },
        this);
  }
}

void LuckySelectToggle::Init(BigSamll value, std::function<void(bool, LuckySelectToggle*)> change) {
  Type = value;
  OnValueChange = std::move(change);
  const char* title = "";
  const char* description = "";
  // The ranges cover every sum of two dice: of the 36 face pairs, 15 give 2 to 6, 6 give 7 and 15
  // give 8 to 12.
  switch (value) {
    case BigSamll::Samll: title = "2X"; description = "2 TO 6"; break;
    case BigSamll::Middle: title = "3X"; description = "7"; break;
    case BigSamll::Big: title = "2X"; description = "8 TO 12"; break;
    default: break;
  }
  if (Title_Text) Title_Text->SetText(title);
  if (Describle_Text) Describle_Text->SetText(description);
  if (value == BigSamll::Samll) {
    // Switched on without notifying, so the change handler, with its sound and guide step, does
    // not run; the manager's choice is therefore set directly on the next line.
    if (Select_Toggle) Select_Toggle->SetIsOnWithoutNotify(true);
    LuckyManager::Instance().bigSamll = BigSamll::Samll;
  }
}

void LuckySelectToggle::Refresh(int Bet) {
  if (Win_Text) Win_Text->SetText(FormFind::GetString("LuckySelectToggle.Win"));
  // The win comes from the manager for this toggle's Type, not from the "2X" or "3X" title, so
  // Init has to run first.
  if (Coin_Text) Coin_Text->SetText(QZString::Format("{0:N0}", LuckyManager::GetWinReweard(Bet, Type)));
  if (Coin_Image) {
    const AssetManager& assets = AssetManager::Instance();
    UIUtils::ReplaceImageInAtlas(Coin_Image.get(),
                                 GlobalLogicManager::Instance().IsNativeFlow() ? assets.GetQian4IconPath()
                                                                               : assets.GetQian2IconPath(),
                                 false);
  }
}

void RuleNode::RefreshUI() {
  if (Win_Text) Win_Text->SetText(FormFind::GetString("LuckRuleForm.Win"));
  if (Coin_Text) Coin_Text->SetText(FormFind::GetString("LuckRuleForm.Coins"));
  const std::string icon = AssetManager::Instance().GetQian2IconPath();
  if (Coin1_Image) UIUtils::ReplaceImageInAtlas(Coin1_Image.get(), icon, false);
  if (Coin2_Image) UIUtils::ReplaceImageInAtlas(Coin2_Image.get(), icon, false);
  // Any Type other than 1 to 3, such as the default 0, gives no key and leaves the title as it is.
  const char* title = Type == 1 ? "LuckRuleForm.Below7" : Type == 2 ? "LuckRuleForm.Exact7" : Type == 3 ? "LuckRuleForm.Above7" : nullptr;
  if (title && Title_Text) Title_Text->SetText(FormFind::GetString(title));
}

}  // namespace QZ::Main
