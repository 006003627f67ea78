/*
 * Shows update progress by passing a share to the slider and a description to the label, each only
 * if its reference is set.
 */
#include "game/startup/ui/UpdateResourceForm.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace QZ::Main {

void UpdateResourceForm::SetProgress(float progress, const std::string& description) {
  // The label's inactive state is the trigger for both, so a hidden slider stays hidden while the
  // label is active.
  if (m_DescriptionText && !m_DescriptionText->gameObject()->activeSelf()) {
    m_DescriptionText->gameObject()->SetActive(true);
    if (m_ProgressSlider) m_ProgressSlider->gameObject()->SetActive(true);
  }
  if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
  if (m_DescriptionText) m_DescriptionText->SetText(description);
}

void UpdateResourceForm::RemapRefs(const Engine::CloneMap& map) {
  map.Remap(m_DescriptionText);
  map.Remap(m_ProgressSlider);
}

}  // namespace QZ::Main
