#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QZ::Main {

// An amount of money with its icon.
class MoneyInfo : public Engine::Behaviour {
 public:
  MoneyInfo() = default;
  ENGINE_CLONEABLE(MoneyInfo)

  // Set in the template.
  Engine::Ref<Engine::Image> MoneyIcon_Image;
  Engine::Ref<Engine::Text> MoneyCount_Text;
  Engine::Ref<Engine::Text> MoneyCountHint_Text;

  double MoneyNum() const { return moneyNum; }
  // Keeps the amount and shows it as a whole number with group separators.
  void SetMoney(double money);

  void RemapRefs(const Engine::CloneMap& map) override {
    map.Remap(MoneyIcon_Image);
    map.Remap(MoneyCount_Text);
    map.Remap(MoneyCountHint_Text);
  }

 protected:
  MoneyInfo(const MoneyInfo&) = default;
  // The cash icon of the install's flow.
  void Awake() override;

 private:
  double moneyNum = 0.0;
};

}  // namespace QZ::Main
