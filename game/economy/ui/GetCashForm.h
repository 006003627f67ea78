/*
 * Declares the cash-out form, which owns its tier items and keeps a plain pointer to the selected
 * one. The items report taps back through OnCashItemClick, and the public refresh methods redraw
 * from Data and the managers. Data has to name the country before RefreshUI runs, which OnOpen
 * sees to.
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/economy/AssetType.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/economy/ui/GetCashFormItem.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

class ReferenceCollector;

// The cash-out screen: the tiers of a country, the red-packet balance in
// money, the progress towards the selected tier, and the withdraw button.
class GetCashForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GetCashForm)
  GetCashForm() = default;

  // "{whole part of x / 1000}k" from 10000 on, else the whole part of x.
  static std::string KText(double x);

  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;
  void RefreshTextUI() override;
  void RefreshUI();
  void RefreshAsset();
  GetCashFormItem* CreatCashItem();
  void OnCashItemClick(GetCashFormItem* item);
  void OnGetCashClick();
  void OnGetCashRecordClick(AssetType assetType);

  GetCashFormItem* CurGetCashFormItem() const { return curGetCashFormItem; }
  // Changes the selection marks only. OnCashItemClick also updates the bar, the amounts and the
  // description.
  void SetCurGetCashFormItem(GetCashFormItem* item);
  const std::vector<std::unique_ptr<GetCashFormItem>>& Items() const { return getCashFormItems; }

  // Replaced on each opening; mNeedCheckSign is not read until OnClose.
  GetCashFormData Data;

 protected:
  // Copies the base part alone: a clone starts with empty widget references and no items, so it
  // needs its own OnInit.
  GetCashForm(const GetCashForm& other) : MyVQXUGuiForm(other) {}
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  // Distance between the centres of neighbouring tiers, in the list's layout units.
  static constexpr float ItemSpacing = 300;

  double BalanceMoney() const;
  void LayOutItems();
  void RefreshDescription();
  void OnAdvertAnswer(bool ok);
  void OnWithdrawAnswer(bool ok);

  Engine::Ref<ReferenceCollector> referenceCollector;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> MoneyText;
  Engine::Ref<Engine::Text> MoneyTipText;
  Engine::Ref<Engine::Transform> listContent;
  Engine::Ref<Engine::Image> progress_Image;
  Engine::Ref<Engine::Image> moneyIcon_Image;
  Engine::Ref<Engine::Text> describle_Text;
  Engine::Ref<Engine::Text> targetMoney_Text;
  Engine::Ref<Engine::Text> curMoney_Text;
  Engine::Ref<Engine::Button> GetCashButton;
  Engine::Ref<Engine::GameObject> GetCashFinger;
  Engine::Ref<Engine::Text> GetCashText;
  Engine::Ref<Engine::Button> CloseButton;
  Engine::Ref<Engine::Text> CloseText;
  Engine::Ref<Engine::Text> RecordText;
  // Owns the items, but their scene objects are destroyed separately in OnClose.
  std::vector<std::unique_ptr<GetCashFormItem>> getCashFormItems;
  // Either null or an element of getCashFormItems, so it must be reset whenever that list is
  // cleared.
  GetCashFormItem* curGetCashFormItem = nullptr;
};

}  // namespace QZ::Main
