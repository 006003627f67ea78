#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "game/startup/ui/VQXUGuiForm.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Framework {
class UIForm;
}

namespace QZ::Hotfix {

// Base of the layer's forms: a plain object bound to its host form of the
// main layer, which calls these hooks through its own life cycle. The form
// reaches the scene only through the host.
class HFUGuiForm {
 public:
  virtual ~HFUGuiForm() = default;

  // The host form; null before OnInit or once the host is gone.
  Main::VQXUGuiForm* UIFormLogic() const { return m_Host.get(); }
  Engine::Transform* transform() const;
  Engine::GameObject* gameObject() const;
  Engine::RectTransform* rectTransform() const;
  // The host's current depth (its canvas's sorting order).
  int Depth() const;
  Framework::UIForm* UIForm() const;
  std::string Name() const;

  virtual void OnInit(Main::VQXUGuiForm* host, const std::any& userData);
  virtual void OnOpen(const std::any& /*userData*/) {}
  virtual void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {}
  virtual void OnPause() {}
  virtual void OnResume(const std::any& /*userData*/) {}
  virtual void OnCover(const std::any& /*userData*/) {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const std::any& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  // Closes the host form at once, without its fade.
  virtual void Close();

  // Adds the callback to the click of the button on the host's child at the
  // path; with isAutoAdd, a child without one gets a button first (without
  // a visual transition).
  void AddButtonListener(const std::string& path, std::function<void()> callback, bool isAutoAdd = false);
  // Frame-by-frame tasks run on the host and stop with it.
  Engine::TaskHandle StartCoroutine(Engine::Task task);
  void StopCoroutine(Engine::TaskHandle task);

 private:
  Engine::Ref<Main::VQXUGuiForm> m_Host;
};

}  // namespace QZ::Hotfix
