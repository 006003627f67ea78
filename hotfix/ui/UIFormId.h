#pragma once

#include <string>

namespace QZ::Hotfix {

// The layer's forms. The ids are also used by the main layer's forms in the
// shared form table; the layer's lookup (UIExtension) keeps them apart.
enum class UIFormId { HomeForm = 10000, ConfirmForm = 10001, MsgDialog = 10002 };

inline std::string UIFormIdName(int formId) {
  switch (static_cast<UIFormId>(formId)) {
    case UIFormId::HomeForm:
      return "HomeForm";
    case UIFormId::ConfirmForm:
      return "ConfirmForm";
    case UIFormId::MsgDialog:
      return "MsgDialog";
  }
  return std::to_string(formId);
}

}  // namespace QZ::Hotfix
