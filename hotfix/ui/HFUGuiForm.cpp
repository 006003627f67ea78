/*
 * Forwards a form's calls to the host that OnInit stores. The accessors test that reference first
 * and fall back to null, 0 or an empty string, so they can be called before OnInit and after the
 * host is gone. Button listeners and tasks are tied to the same host.
 */
#include "hotfix/ui/HFUGuiForm.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace QZ::Hotfix {

Engine::Transform* HFUGuiForm::transform() const { return m_Host ? m_Host->transform() : nullptr; }

Engine::GameObject* HFUGuiForm::gameObject() const { return m_Host ? m_Host->gameObject() : nullptr; }

Engine::RectTransform* HFUGuiForm::rectTransform() const {
  return m_Host ? m_Host->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
}

int HFUGuiForm::Depth() const { return m_Host ? m_Host->Depth() : 0; }

Framework::UIForm* HFUGuiForm::UIForm() const { return m_Host ? m_Host->UIForm() : nullptr; }

std::string HFUGuiForm::Name() const { return m_Host ? m_Host->Name() : std::string(); }

// An override must call this before it uses the scene: until then transform() is null and
// AddButtonListener does nothing.
void HFUGuiForm::OnInit(Main::VQXUGuiForm* host, const std::any& /*userData*/) { m_Host = host; }

void HFUGuiForm::Close() {
  if (m_Host) m_Host->Close(true);
}

void HFUGuiForm::AddButtonListener(const std::string& path, std::function<void()> callback, bool isAutoAdd) {
  Engine::Transform* node = transform() ? transform()->Find(path) : nullptr;
  // A path without a child is skipped silently, so a template may leave the button out.
  if (!node) return;
  auto* button = node->gameObject()->GetComponent<Engine::Button>();
  if (!button && isAutoAdd) {
    button = node->gameObject()->AddComponent<Engine::Button>();
    button->transition = Engine::Selectable::Transition::None;
  }
  if (button && callback) button->onClick.AddListener(std::move(callback), m_Host.get());
}

Engine::TaskHandle HFUGuiForm::StartCoroutine(Engine::Task task) {
  // Without a host the task is not started, and the empty handle returned is one that
  // StopCoroutine ignores.
  return m_Host ? Engine::StartTask(*m_Host, std::move(task)) : Engine::TaskHandle{};
}

void HFUGuiForm::StopCoroutine(Engine::TaskHandle task) {
  if (task) Engine::StopTask(task);
}

}  // namespace QZ::Hotfix
