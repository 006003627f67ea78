#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/RectTransform.h"
#include "game/startup/ui/UGuiForm.h"

namespace QZ::Main {

class UIEntity;

// A form that shows entities inside itself (UIEntity): it keeps them while
// they are attached and despawns them before it goes, so that their nodes
// return to their entity group and their sorting orders are restored.
class AttachEntityUI : public UGuiForm {
 public:
  ENGINE_CLONEABLE(AttachEntityUI)
  AttachEntityUI() = default;

  std::vector<Engine::Ref<UIEntity>>& AttachEntity() { return attachEntity_; }
  Engine::RectTransform* rectTransform() const { return rectTransform_.get(); }

  // Despawns every attached entity, the last first.
  void ClearAttachEntity();
  // Despawns the entities, then closes the form at once (no fade).
  void Exit();

 protected:
  AttachEntityUI(const AttachEntityUI& other) : UGuiForm(other) {}
  void OnInit(const std::any& userData) override;

 private:
  std::vector<Engine::Ref<UIEntity>> attachEntity_;
  Engine::Ref<Engine::RectTransform> rectTransform_;
};

}  // namespace QZ::Main
