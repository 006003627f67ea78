/*
 * Chooses the icon once, on Awake, and writes amounts to the label; a reference not set in the
 * template is skipped.
 */
#include "game/lobby/MoneyInfo.h"

#include "game/economy/AssetManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void MoneyInfo::Awake() {
  if (!MoneyIcon_Image) return;
  AssetManager& assets = AssetManager::Instance();
  const std::string icon =
      GlobalLogicManager::Instance().IsNativeFlow() ? assets.GetQian2IconPath() : assets.GetQian1IconPath();
  UIUtils::ReplaceImageInAtlas(MoneyIcon_Image.get(), icon, false);
}

// MoneyNum keeps the fraction that the label leaves out, and is updated even without a label.
void MoneyInfo::SetMoney(double money) {
  moneyNum = money;
  if (MoneyCount_Text) MoneyCount_Text->SetText(QZString::Format("{0:N0}", money));
}

}  // namespace QZ::Main
