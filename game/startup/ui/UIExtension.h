#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "game/startup/ui/UIFormId.h"
#include "game/startup/ui/UIShowData.h"
#include "runtime/await/Promise.h"

namespace Engine {
class CanvasGroup;
class Slider;
}  // namespace Engine

namespace Framework {
class GameEventArgs;
class UIComponent;
class UIForm;
}  // namespace Framework

namespace QZ::Main {

class QZUIFormInfo;
class UGuiForm;

// Forms by form id: the id's UIFormInfo row gives the template (under the
// root "UI"), the group and the open flags, and the UI component opens,
// closes and finds the form. The group "Third" shows one form at a time.
class UIExtension {
 public:
  static constexpr const char* kThirdGroup = "Third";

  // Opens the form; none when its row is missing, when it is single-instance
  // and already open or loading, or while a "Third" form shows.
  static std::optional<int> OpenUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                                       std::any userData = {});
  static std::optional<int> OpenUIForm(Framework::UIComponent* uiComponent, int uiFormId, std::any userData = {});

  // Closes the open form of the id (a warning when none is open).
  static void CloseUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId);
  static void CloseUIForm(Framework::UIComponent* uiComponent, UGuiForm* uiForm);

  // --- lookups (false or none when the row is missing); an empty group name means any group
  static bool HasUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId, const std::string& uiGroupName = {});
  static bool IsLoadingUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId);
  static UGuiForm* GetUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                             const std::string& uiGroupName = {});
  static std::vector<Framework::UIForm*> GetUIForms(Framework::UIComponent* uiComponent, UIFormId uiFormId);
  static const QZUIFormInfo* GetUIFormInfo(int uiFormId);
  static const QZUIFormInfo* GetUIFormInfo(UIFormId uiFormId) { return GetUIFormInfo(static_cast<int>(uiFormId)); }

  // After a "Third" form closed: drops its pending entry, opens the group
  // again and opens the next pending entry, if any.
  static void ShowNextForm(Framework::UIComponent* uiComponent, const std::string& uiFormObjectName);

  // Forms in the groups "Second" and "Third" together; in one group.
  static int GetIUIGroup(Framework::UIComponent* uiComponent);
  static int GetIUIGroup(Framework::UIComponent* uiComponent, const std::string& uiGroupName);
  static int GetIUICount(Framework::UIComponent* uiComponent, const std::string& uiGroupName);

  // Opens the form and answers with it once it opened (after InitEvent).
  static Promise<Framework::UIForm*> AwaitOpenUIForm(Framework::UIComponent* uiComponent, UIFormId uiFormId,
                                                     std::any userData = {});
  static void InitEvent(Framework::UIComponent* uiComponent);

  // Frame tasks that move a value linearly to its target over `duration`
  // seconds, stepping at the end of each frame and ending exactly on it.
  static Engine::Task FadeToAlpha(Engine::CanvasGroup* canvasGroup, float alpha, float duration);
  static Engine::Task SclaeTo(Engine::CanvasGroup* canvasGroup, float scale, float duration);
  static Engine::Task SmoothValue(Engine::Slider* slider, float value, float duration);

  static void Init();

  // --- state, for the form open queue and the tests
  static bool IsShowForm() { return State().IsShowForm; }
  static std::vector<UIShowData>& FormDictionary() { return State().FormDictionary; }

 private:
  struct StaticState {
    std::vector<UIShowData> FormDictionary;
    bool IsShowForm = false;
    std::optional<int> s_UIFormSerialId;
    std::optional<Promise<Framework::UIForm*>> s_UIFormTcs;
  };
  static StaticState& State();
  // Sets from..to linearly over `duration` while `target` lives.
  static Engine::Task StepTo(Engine::Ref<Engine::Object> target, float from, float to, float duration,
                             std::function<void(float)> set);
  static std::string AssetPath(const QZUIFormInfo& row);
  static bool IsInThirdGroup(const Framework::UIForm& form);
  static void OnOpenUIFormSuccess(const void* sender, const Framework::GameEventArgs& e);
  static void OnOpenUIFormFailure(const void* sender, const Framework::GameEventArgs& e);
};

}  // namespace QZ::Main
