#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "game/lobby/PropData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The prop receipt (form 10016): congratulates on the props; its button adds
// them to the stock (unless the opener has already), tells the lucky wheel
// and runs the opener's action.
class PropReceiveForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PropReceiveForm)
  PropReceiveForm() = default;

  static constexpr int OpenSoundId = 20;

  void OnGetClick();
  void RefreshTextUI() override;

  const std::vector<Engine::Ref<Engine::GameObject>>& Icons() const { return propTs; }

 protected:
  PropReceiveForm(const PropReceiveForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  PropReceiveFormData formData;
  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Button> GetButton;
  Engine::Ref<Engine::Text> Get_Text;
  Engine::Ref<Engine::GameObject> propTemp;
  Engine::Ref<Engine::Transform> Content;
  std::vector<Engine::Ref<Engine::GameObject>> propTs;
};

}  // namespace QZ::Main
