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

// The prop offer (form 10017): props to be had by watching a rewarded advert
// (then the receipt shows, or the opener's advert action runs) or refused
// with the normal button.
class PropGetForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(PropGetForm)
  PropGetForm() = default;

  void OnGetClick();
  void OnADGetClick();

  const std::vector<Engine::Ref<Engine::GameObject>>& Icons() const { return propTs; }

 protected:
  PropGetForm(const PropGetForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  PropGetFormData formData;
  Engine::Ref<Engine::Text> Title_Text;
  Engine::Ref<Engine::Button> GetButton;
  Engine::Ref<Engine::Text> Get_Text;
  Engine::Ref<Engine::Button> ADGetButton;
  Engine::Ref<Engine::Text> ADGet_Text;
  Engine::Ref<Engine::Transform> HandIcon;
  Engine::Ref<Engine::GameObject> propTemp;
  Engine::Ref<Engine::Transform> Content;
  std::vector<Engine::Ref<Engine::GameObject>> propTs;
};

}  // namespace QZ::Main
