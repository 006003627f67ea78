/*
 * Fills in one head picture and wires its toggle to the caller's callback; without a toggle only
 * the row and the picture are set.
 */
#include "game/lobby/ui/HeadItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/startup/tables/QZHeadInfo.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

void HeadItem::Init(const QZHeadInfo* info, Engine::ToggleGroup* group, std::function<void(const QZHeadInfo*)> select,
                    bool isDefault) {
  HeadInfo = info;
  if (info != nullptr && head_Image)
    UIUtils::ReplaceImageInAtlas(head_Image.get(), "Common_HeadAtlas/" + info->SpriteName, false);
  if (!Toggle) return;
  if (group != nullptr) Toggle->SetGroup(group);
  SelectAction = std::move(select);
  Toggle->onValueChanged.AddListener(
      [this](bool isOn) {
        if (isOn && SelectAction) SelectAction(HeadInfo);
      },
      this);
  // Comes after AddListener, so that switching the default on also reaches the callback.
  if (isDefault) Toggle->SetIsOn(true);
}

}  // namespace QZ::Main
