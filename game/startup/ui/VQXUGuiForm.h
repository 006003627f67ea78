#pragma once

#include <any>
#include <string>

#include "game/startup/ui/UGuiForm.h"

namespace QZ::Main {

// The layer between the first form base and the game's: it could bind a
// hot-update form object by class name; this game never makes one.
class VQXUGuiForm : public UGuiForm {
 public:
  // Only while no hot-update name is set: keeps the name, initialises and
  // opens the form, and brings it to the top of its group.
  void OnHotfixInit(const std::string& name, const std::any& userData);
  // Always none: no hot-update form object exists.
  void* GetHotfixInstance() const { return m_HotfixInstance; }

  std::string m_HotfixUGuiFormName;

 protected:
  VQXUGuiForm() = default;
  VQXUGuiForm(const VQXUGuiForm& other) = default;

 private:
  void* m_HotfixInstance = nullptr;
};

}  // namespace QZ::Main
