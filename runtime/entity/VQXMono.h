#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace QZ {

// Names the interpreted script a hot-update build would run on this object;
// natively its hooks do nothing.
class VQXMono : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(VQXMono)
  VQXMono() = default;

  const std::string& HotfixScriptName() const { return m_HotfixScriptName; }
  virtual void SetHotfixScript(const std::string& name) { m_HotfixScriptName = name; }

 protected:
  VQXMono(const VQXMono& other) : Behaviour(other), m_HotfixScriptName(other.m_HotfixScriptName) {}
  virtual void OnHotfixScriptInit() {}

 private:
  std::string m_HotfixScriptName;
};

}  // namespace QZ
