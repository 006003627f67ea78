#pragma once

#include <string>
#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace UiTesting {

// An engine run with an event system and helpers to build overlay canvases
// on the default 1080 x 1920 screen (scale 1: canvas units are pixels) and
// to send pointer events.
class UiTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  }

  // A root overlay canvas with a raycaster.
  static Engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                                    Engine::Transform* parent = nullptr) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
  }

  // A rect centred `center` units from its parent's centre.
  static Engine::RectTransform* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Vector2 center,
                                         Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    return rect;
  }

  static Engine::Image* MakeImage(const std::string& name, Engine::Transform* parent, Engine::Vector2 center,
                                  Engine::Vector2 size) {
    return MakeRect(name, parent, center, size)->gameObject()->AddComponent<Engine::Image>();
  }

  // The screen point of a canvas point given from the screen's centre.
  static Engine::Vector2 Screen(Engine::Vector2 fromCenter) { return {540.0f + fromCenter.x, 960.0f + fromCenter.y}; }

  void Send(Engine::InputEventType type, Engine::Vector2 screen, int pointer = Engine::InputEvent::kLeftMouse) {
    Engine::Canvas::ForceUpdateCanvases();
    events->HandleEvent(Engine::InputEvent::Pointer(type, pointer, screen));
  }
  void Down(Engine::Vector2 screen) { Send(Engine::InputEventType::PointerDown, screen); }
  void Move(Engine::Vector2 screen) { Send(Engine::InputEventType::PointerMove, screen); }
  void Up(Engine::Vector2 screen) { Send(Engine::InputEventType::PointerUp, screen); }
  void Click(Engine::Vector2 screen) {
    Down(screen);
    Up(screen);
  }

  // Names of the hits at a screen point, topmost first.
  std::vector<std::string> HitNames(Engine::Vector2 screen) const {
    Engine::Canvas::ForceUpdateCanvases();
    std::vector<std::string> names;
    for (const Engine::RaycastResult& hit : events->RaycastAll(screen)) names.push_back(hit.gameObject->name());
    return names;
  }

  Engine::EventSystem* events = nullptr;
};

}  // namespace UiTesting
