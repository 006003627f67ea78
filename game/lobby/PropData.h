#pragma once

#include <functional>
#include <string>
#include <vector>


namespace QZ::Main {

enum class PropType : int { Null = 0, LuckyLudo = 1, Shield = 2 };

// One prop grant.
struct PropData {
  PropType type = PropType::Null;
  int count = 0;
};

// Open argument of the prop offer (form 10017).
struct PropGetFormData {
  std::vector<PropData> Types;
  std::string TitleTxt;
  std::string AdTxt;
  std::string NormalTxt;
  std::function<void()> AdAction;
  std::function<void()> NormalAction;
  bool IsShowReceive = false;

  static PropGetFormData Create(std::vector<PropData> types, std::string titleTxt, std::string adTxt,
                                std::string normalTxt, std::function<void()> adAction,
                                std::function<void()> normalAction, bool isShowReceive) {
    return PropGetFormData{std::move(types), std::move(titleTxt), std::move(adTxt), std::move(normalTxt),
                           std::move(adAction), std::move(normalAction), isShowReceive};
  }
};

// Open argument of the prop receipt (form 10016).
struct PropReceiveFormData {
  std::vector<PropData> Types;
  std::function<void()> GetAction;
  bool NeedAdd = true;  // the receipt adds the props to the stock
};

// Open argument of the prop question (form 10024).
struct PropUseFormData {
  PropType Type = PropType::Null;
  std::string Msg;
  std::function<void()> SureAction;
  std::function<void()> CancalAction;

  static PropUseFormData Create(PropType propType, std::string msg, std::function<void()> sureAction,
                                std::function<void()> cancalAction) {
    return PropUseFormData{propType, std::move(msg), std::move(sureAction), std::move(cancalAction)};
  }
};

}  // namespace QZ::Main
