#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Framework {

class UIForm;
class UIGroupHelperBase;

// A named layer of forms with a depth. Its open forms are kept in order, the
// top (current) form first. After every change the group walks its forms
// from the top: each form is covered when any form lies above it, and paused
// when a form above it pauses what it covers or the whole group is paused;
// each gets its depth in the group, and the top form is drawn last.
class UIGroup {
 public:
  UIGroup(const UIGroup&) = delete;
  UIGroup& operator=(const UIGroup&) = delete;

  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }
  void SetDepth(int depth);
  bool Pause() const { return pause_; }
  void SetPause(bool pause);
  // The group's root object: its forms are placed under it.
  Engine::Transform* Root() const;
  UIGroupHelperBase* Helper() const { return helper_.get(); }

  int UIFormCount() const;
  // The top form, or null.
  UIForm* CurrentUIForm() const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& uiFormAssetName) const { return GetUIForm(uiFormAssetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  // The topmost form of that asset, or null.
  UIForm* GetUIForm(const std::string& uiFormAssetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& uiFormAssetName) const;
  // Top first.
  std::vector<UIForm*> GetAllUIForms() const;

 private:
  friend class UIComponent;

  UIGroup(std::string name, int depth, Engine::GameObject& root, UIGroupHelperBase* helper);

  void AddUIForm(UIForm& form);
  void RemoveUIForm(const UIForm& form);
  void RefocusUIForm(UIForm& form);
  void Refresh();
  void Update(float elapseSeconds, float realElapseSeconds);
  bool Contains(const UIForm* form) const;

  std::string name_;
  int depth_;
  bool pause_ = false;
  Engine::Ref<Engine::GameObject> root_;
  Engine::Ref<UIGroupHelperBase> helper_;
  // Top first. Forms whose object was destroyed read as null and are skipped.
  std::vector<Engine::Ref<UIForm>> forms_;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
};

}  // namespace Framework
