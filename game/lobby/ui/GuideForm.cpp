/*
 * Runs the tutorial overlay one step at a time: NextGuide takes a step from GuideManager into
 * currentData, resizes the frame to the target and sends it there. For a step with a finger,
 * PlayFinger(false) hides finger and tip for the journey; arrival brings them in for a NormalGuide
 * step, while other types wait for the GuideFingerShow event. The flag given to OnOpen and the UI
 * change events decide when steps advance. When no step is left, GuideFinishNow closes the form
 * and clears the manager's queue.
 */
#include "game/lobby/ui/GuideForm.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/match/ui/FormFind.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::SetActive;

namespace {

constexpr float kFingerScaleSeconds = 0.2f;
constexpr float kFingerJumpSeconds = 0.05f;
constexpr float kSwingSeconds = 0.4f;
constexpr float kSwingDegrees = 20.0f;
constexpr float kSlideSeconds = 1.6f;
const Engine::Vector2 kFingerSize(160, 174);

}  // namespace

void GuideForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  GuidePointTransform = Get<Engine::Transform>(root, "GuidePointTransform");
  WriteTransform = Get<Engine::RectTransform>(root, "GuidePointTransform/WriteTransform");
  ImageFinger = Get<Engine::Image>(root, "GuidePointTransform/WriteTransform/Finger");
  Text_Tis = Get<Engine::Text>(root, "GuidePointTransform/WriteTransform/Tip");
  canvasGroup = Get<Engine::CanvasGroup>(root, "GuidePointTransform");
  SetActive(ImageFinger, false);
  SetActive(Text_Tis, false);
}

void GuideForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // Drops the step of an earlier showing, since PlayFinger and ShowTip act on whatever currentData
  // holds.
  currentData = nullptr;
  // The pointer form of any_cast gives null instead of throwing when the data is empty or not
  // exactly a bool; the form then waits for GuideStep, as it does for false.
  const bool* showNow = std::any_cast<bool>(&userData);
  if (showNow != nullptr && *showNow) NextGuide();
}

void GuideForm::OnClose(bool isShutdown, const std::any& userData) {
  KillFinger();
  // KillFinger covers only the finger, so the frame's move and resize are stopped here; the move's
  // completion would otherwise start the finger on a closed form.
  if (GuidePointTransform) Engine::Tweens::KillAll(GuidePointTransform.get());
  if (WriteTransform) Engine::Tweens::KillAll(WriteTransform.get());
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void GuideForm::OnUIChange(const void* sender, const Framework::GameEventArgs& e) {
  MyVQXUGuiForm::OnUIChange(sender, e);
  if (UIChangeEventArgs == nullptr) return;
  switch (UIChangeEventArgs->EventType) {
    case UIChangeEventType::GuideStep:
      NextGuide();
      break;
    case UIChangeEventType::GuideFinishNow:
      GuideFinishNow();
      break;
    case UIChangeEventType::GuideFingerShow:
      if (const bool* show = std::any_cast<bool>(&UIChangeEventArgs->UserData)) {
        SetActive(ImageFinger, *show);
        // PlayFinger activates the finger itself only for NormalGuide, so the sliding finger
        // becomes visible through the SetActive just before this.
        if (*show && currentData) PlayFinger(true);
      }
      break;
    default:
      break;
  }
}

void GuideForm::NextGuide() {
  currentData = GuideManager::Instance().GetNextGuide();
  if (!currentData) {
    GuideFinishNow();
    return;
  }
  Engine::RectTransform* target = currentData->mTRectransform.get();
  // A step may come without a target: the frame then shrinks to its bare margins and keeps its
  // place, while the move still runs so that its completion fires.
  const Engine::Vector2 targetSize = target ? target->rect().size() : Engine::Vector2();
  if (WriteTransform) {
    Engine::Tweens::KillAll(WriteTransform.get());
    // The added margins turn a 200 by 100 target into a 240 by 120 frame.
    Engine::Tweens::SizeDelta(WriteTransform.get(), Engine::Vector2(targetSize.x + 40, targetSize.y + 20),
                              FrameSeconds);
  }
  PlayFinger(false);
  if (!GuidePointTransform) return;
  Engine::Tweens::KillAll(GuidePointTransform.get());
  const Engine::Vector3 to = target ? target->position() : GuidePointTransform->position();
  // The callback runs MoveSeconds later, when the form may be gone or already on another step; the
  // Ref and the comparison with the captured step cover both cases.
  const std::shared_ptr<GuideFormData> step = currentData;
  const Engine::Ref<GuideForm> self(this);
  Engine::Tweens::Move(GuidePointTransform.get(), to, MoveSeconds).OnComplete([self, step] {
    if (self && self->currentData == step && step->guideType == GuideType::NormalGuide) self->PlayFinger(true);
  });
}

void GuideForm::KillFinger() {
  tween.Kill();
  if (ImageFinger) {
    Engine::Tweens::KillAll(ImageFinger.get());
    Engine::Tweens::KillAll(ImageFinger->transform());
  }
}

void GuideForm::PlayFinger(bool play) {
  if (!currentData) return;
  // A step without a finger ignores `play`, so its tip already appears on NextGuide's
  // PlayFinger(false) call, as the frame sets off.
  if (!currentData->IsShowFinger) {
    ShowTip();
    SetActive(ImageFinger, false);
    return;
  }
  if (!play) {
    KillFinger();
    SetActive(ImageFinger, false);
    SetActive(Text_Tis, false);
    return;
  }
  KillFinger();
  ShowTip();
  if (!ImageFinger) return;
  auto* finger = static_cast<Engine::RectTransform*>(ImageFinger->transform());
  // Zero scale and zero alpha are the starting point for the two tweens to 1 that make the finger
  // pop in.
  finger->SetLocalScale(Engine::Vector3(0, 0, 0));
  Engine::Tweens::Scale(finger, 1.0f, kFingerScaleSeconds);
  ImageFinger->SetColor(Engine::Color(1, 1, 1, 0));
  Engine::Tweens::Fade(ImageFinger.get(), 1.0f, kFingerScaleSeconds);
  if (currentData->fingerPosition != Engine::Vector3())
    Engine::Tweens::Move(finger, currentData->fingerPosition, kFingerJumpSeconds);
  // The finger's anchors: the frame's lower right corner for the bouncing
  // finger, its centre for the sliding one.
  if (currentData->guideType == GuideType::NormalGuide) {
    ImageFinger->gameObject()->SetActive(true);
    finger->SetAnchorMin(Engine::Vector2(1, 0));
    finger->SetAnchorMax(Engine::Vector2(1, 0));
    finger->SetAnchoredPosition(Engine::Vector2(199, -88));
    finger->SetLocalEulerAngles(Engine::Vector3(0, 0, -kSwingDegrees));
    // Swings from -20 to +20 degrees and back without end, 0.4 seconds each way, until KillFinger
    // stops it through `tween`.
    tween = Engine::Tweens::LocalRotate(finger, Engine::Vector3(0, 0, kSwingDegrees), kSwingSeconds)
                .SetEase(Engine::Ease::InQuart)
                .SetLoops(-1, Engine::LoopType::Yoyo);
  } else {
    finger->SetAnchorMin(Engine::Vector2(0.5f, 0.5f));
    finger->SetAnchorMax(Engine::Vector2(0.5f, 0.5f));
    // For a target 300 wide the finger starts at anchored x 80 - 150 = -70 and slides once towards
    // local x 150 + 80 = 230.
    const float width = currentData->mTRectransform ? currentData->mTRectransform->rect().width : 0.0f;
    finger->SetAnchoredPosition(Engine::Vector2(80 - width / 2, -142));
    finger->SetLocalEulerAngles(Engine::Vector3());
    tween = Engine::Tweens::LocalMoveX(finger, width / 2 + 80, kSlideSeconds).SetEase(Engine::Ease::Linear);
  }
  finger->SetSizeDelta(kFingerSize);
}

void GuideForm::ShowTip() {
  if (!Text_Tis || !currentData) return;
  Text_Tis->SetText(currentData->mTip);
  Text_Tis->SetColor(Engine::Color(1, 1, 1, 0));
  Engine::Transform* tip = Text_Tis->transform();
  tip->SetLocalScale(Engine::Vector3(0, 0, 0));
  Text_Tis->gameObject()->SetActive(true);
  auto* tipRect = static_cast<Engine::RectTransform*>(tip);
  // The tip takes the frame's width so that its text fits the frame. After an arrival that width
  // is final, because the resize (0.3 s) is shorter than the move (0.6 s).
  const float frameWidth = WriteTransform ? WriteTransform->sizeDelta().x : tipRect->sizeDelta().x;
  tipRect->SetSizeDelta(Engine::Vector2(frameWidth, tipRect->sizeDelta().y));
  Engine::Tweens::KillAll(Text_Tis.get());
  Engine::Tweens::Fade(Text_Tis.get(), 1.0f, FadeSeconds);
  Engine::Tweens::Scale(tip, 1.0f, FadeSeconds);
}

void GuideForm::GuideFinishNow() {
  Close(true);
  GuideManager::Instance().ClearQueue();
  KillFinger();
}

}  // namespace QZ::Main
