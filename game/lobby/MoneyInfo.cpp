#include "game/lobby/MoneyInfo.h"

#include "runtime/util/QZString.h"

namespace QZ::Main {

void MoneyInfo::SetMoney(double money) {
  moneyNum = money;
  if (MoneyCount_Text) MoneyCount_Text->SetText(QZString::Format("{0:N0}", money));
}

}  // namespace QZ::Main
