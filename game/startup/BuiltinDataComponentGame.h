#pragma once

#include <string>

#include "framework/base/FrameworkComponent.h"

namespace Engine {
class TemplateAsset;
}

namespace QZ::Main {

// The built-in templates the start-up chain makes its own forms from: the
// resource-update progress form, the confirm dialog and the wait overlay.
// The asset paths are set by the launch scene; each template is loaded on
// first use (null, with the asset database's logged error, when missing).
class BuiltinDataComponentGame : public Framework::FrameworkComponent {
 public:
  static constexpr const char* DefaultUpdateResourceForm = "Builtin/UpdateResourceForm.prefab.json";
  static constexpr const char* DefaultConfirmForm = "Builtin/ConfirmForm.prefab.json";
  static constexpr const char* DefaultLoadForm = "Builtin/LoadForm.prefab.json";

  Engine::TemplateAsset* UpdateResourceFormTemplate() const;
  Engine::TemplateAsset* ConfirmFormTemplate() const;
  Engine::TemplateAsset* LoadFormTemplate() const;

  std::string m_UpdateResourceFormTemplate = DefaultUpdateResourceForm;
  std::string m_ConfirmFormTemplate = DefaultConfirmForm;
  std::string m_LoadFormTemplate = DefaultLoadForm;
};

}  // namespace QZ::Main
