#pragma once

#include <memory>
#include <string>

#include "runtime/entity/VQXMono.h"

namespace QZ::Hotfix {

class HFMono;

// The main-layer script host that runs a layer script: naming the script
// ("HFBehavior" for QZ.Hotfix.HFBehavior) makes the layer object and calls
// its Init with this host; a behaviour then gets the host's enable, disable,
// per-frame and after-frame calls. The engine has no physics step, so
// FixedUpdate is not called.
class HFMonoHost final : public VQXMono {
 public:
  ENGINE_CLONEABLE(HFMonoHost)
  HFMonoHost() = default;

  void SetHotfixScript(const std::string& name) override;
  HFMono* HotfixScript() const { return m_Script.get(); }

 protected:
  // A copy makes its own script when it wakes.
  HFMonoHost(const HFMonoHost& other) : VQXMono(other) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::shared_ptr<HFMono> m_Script;
};

}  // namespace QZ::Hotfix
