#pragma once

#include <any>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Framework {

class UIForm;

// Base of the logic of a UI form: a behaviour on the form's root object. The
// form's template carries it on its root, so the template decides which class
// runs a form (and fills its fields).
//
// The UI component drives the hooks. OnInit runs once per form object; each
// open then runs OnOpen, any of OnCover/OnPause/OnResume/OnReveal while other
// forms of the group come and go, OnRefocus, OnUpdate every frame while not
// paused, OnDepthChanged whenever the form's place changes, and OnClose; the
// closed object goes back to the pool with OnRecycle and may open again later
// without a new OnInit. Overrides call the base version first.
class UIFormLogic : public Engine::Behaviour {
 public:
  // The framework's side of this form: serial id, asset, group, depth.
  Framework::UIForm* UIForm() const { return form_; }
  // True between OnOpen and OnClose.
  bool Available() const { return available_; }
  // Shown: the form's object is active. Paused forms are hidden.
  bool Visible() const { return available_ && visible_; }
  void SetVisible(bool visible);
  const std::string& Name() const;
  void SetName(std::string name);

 protected:
  UIFormLogic() = default;
  // A copy (Instantiate) is a fresh form that has not been initialised.
  UIFormLogic(const UIFormLogic& other) : Behaviour(other) {}

  virtual void OnInit(const std::any& userData);
  virtual void OnRecycle() {}
  virtual void OnOpen(const std::any& userData);
  virtual void OnClose(bool isShutdown, const std::any& userData);
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const std::any& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // The form's group has depth uiGroupDepth and the form is the
  // depthInUIGroup-th from the bottom (1 for the lowest). The base does
  // nothing: how depth becomes sorting orders is the form's choice (see
  // UISorting::ShiftSortingOrders).
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  // Shows or hides the form; the base switches the object's active flag.
  virtual void InternalSetVisible(bool visible);

 private:
  friend class Framework::UIForm;

  Framework::UIForm* form_ = nullptr;
  bool available_ = false;
  bool visible_ = false;
};

}  // namespace Framework
