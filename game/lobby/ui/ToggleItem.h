#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// An on/off switch of the settings screen. Its children: "Title", the
// on-state button "OpenBtn" and the off-state button "CloseBtn" lying over
// it, each with a "Text". Tapping the shown button switches to the other.
class ToggleItem : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ToggleItem)
  ToggleItem() = default;

  static constexpr int ClickSound = 2;

  void Init(const std::string& title, bool isOpen, std::function<void()> open, std::function<void()> close);
  // True runs OpenAction and shows the on state; false runs CloseAction.
  void SetStatus(bool open);
  bool IsOpen() const { return isOpen_; }

  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> OpenText;
  Engine::Ref<Engine::Text> CloseText;
  Engine::Ref<Engine::Image> OpenImage;
  Engine::Ref<Engine::Image> CloseImage;
  Engine::Ref<Engine::Button> OpenBtn;
  Engine::Ref<Engine::Button> CloseBtn;
  std::function<void()> OpenAction;
  std::function<void()> CloseAction;

 protected:
  ToggleItem(const ToggleItem& other) : Behaviour(other) {}
  void Start() override;

 private:
  void FindParts();

  bool found_ = false;
  bool isOpen_ = false;
};

}  // namespace QZ::Main
