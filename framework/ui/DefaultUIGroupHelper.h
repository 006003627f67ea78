#pragma once

#include "framework/ui/UIGroupHelperBase.h"

namespace Framework {

// The standard group helper: the group's root gets a canvas of its own sorted
// at depth x kDepthFactor, with a raycaster, so a group of greater depth draws
// (and takes clicks) over every form of a lower one. Forms place themselves
// inside that band in their OnDepthChanged.
class DefaultUIGroupHelper : public UIGroupHelperBase {
 public:
  static constexpr int kDepthFactor = 5000;

  DefaultUIGroupHelper() = default;
  ENGINE_CLONEABLE(DefaultUIGroupHelper)

  int Depth() const { return depth_; }
  void SetDepth(int depth) override;

 protected:
  DefaultUIGroupHelper(const DefaultUIGroupHelper& other) = default;

 private:
  int depth_ = 0;
};

}  // namespace Framework
