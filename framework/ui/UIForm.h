#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Framework {

class UIFormLogic;
class UIGroup;

// The framework's side of one form object: the UI component puts it on the
// form's root object next to the form's logic and keeps it with the object
// while the object sits in the pool. It knows the current open (serial id,
// asset, group, depth in the group) and passes the component's calls on to
// the logic, each one guarded so that a throwing hook cannot break the group.
class UIForm final : public Engine::Component {
 public:
  UIForm() = default;

  int SerialId() const { return serialId_; }
  const std::string& UIFormAssetName() const { return assetName_; }
  // The form's object.
  Engine::GameObject* Handle() const { return gameObject(); }
  Framework::UIGroup* UIGroup() const { return group_; }
  // 1 for the lowest form of the group, the form count for the top one.
  int DepthInUIGroup() const { return depthInUIGroup_; }
  bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
  UIFormLogic* Logic() const { return logic_; }
  // Open and not on its way out.
  bool IsOpen() const { return state_ == State::Opening || state_ == State::Open; }

 private:
  friend class UIComponent;
  friend class Framework::UIGroup;

  enum class State { Closed, Opening, Open, Closing };

  void OnInit(UIFormLogic& logic, int serialId, const std::string& assetName, Framework::UIGroup& group,
              bool pauseCoveredUIForm, bool isNewInstance, const std::any& userData);
  void OnRecycle();
  void OnOpen(const std::any& userData);
  void OnClose(bool isShutdown, const std::any& userData);
  void OnRefocus(const std::any& userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  // The group's refresh: moves the form to the wanted covered and paused
  // state (cover before pause, resume before reveal) and reports a new depth.
  void SetCoveredAndPaused(bool covered, bool paused);
  void SetDepth(int uiGroupDepth, int depthInUIGroup);

  int serialId_ = 0;
  std::string assetName_;
  Framework::UIGroup* group_ = nullptr;
  UIFormLogic* logic_ = nullptr;
  int depthInUIGroup_ = 0;
  int reportedGroupDepth_ = 0;
  bool depthReported_ = false;
  bool pauseCoveredUIForm_ = false;
  bool covered_ = false;
  bool paused_ = false;
  State state_ = State::Closed;
  // A close asked for while the form was still opening, done right after.
  std::optional<std::any> pendingClose_;
};

}  // namespace Framework
