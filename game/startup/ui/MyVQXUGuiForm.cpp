/*
 * Runs the shared open and close sequence of a form and routes UI change events to it. OnOpen
 * takes the form id, resets the base state, subscribes, fills the texts and then starts the scale
 * animation, whose end calls OnOpenDoAnimationEndEvent. OnClose undoes the subscription. Events
 * arrive through OnUIChangeEvent, which calls the virtual OnUIChange, so a derived override sees
 * both real events and the language change that OnOpen makes itself.
 */
#include "game/startup/ui/MyVQXUGuiForm.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIForm.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void MyVQXUGuiForm::OnOpen(const std::any& userData) {
  UiManager& manager = UiManager::Instance();
  manager.OpenUIComplete();
  if (UIForm() != nullptr) {
    // The id is looked up by this form's serial id; when the queue has none for it, UIFormId keeps
    // its previous value.
    if (const std::optional<QZ::Main::UIFormId> id = manager.TakeOpeningFormId(UIForm()->SerialId())) UIFormId = *id;
  }
  UGuiForm::OnOpen(userData);
  IsSubscriceUIChange = true;
  IsClickBtn = false;
  if (Framework::EventComponent* hub = GameEntryBase::Event()) {
    const Framework::EventHandler handler(this, &MyVQXUGuiForm::OnUIChangeEvent);
    // The check keeps a form that is already subscribed from being added a second time.
    if (!hub->Check(QZ::Main::UIChangeEventArgs::EventId(), handler)) hub->Subscribe(QZ::Main::UIChangeEventArgs::EventId(), handler);
  }
  // Texts are filled on open through the same path as on a language change.
  QZ::Main::UIChangeEventArgs languageChange;
  languageChange.EventType = UIChangeEventType::LanauageChange;
  OnUIChange(this, languageChange);

  // Without an animation the end event runs inside this call, before any code a derived OnOpen has
  // after its call to the base.
  if (!AnimationTransform) {
    OnOpenDoAnimationEndEvent(userData);
    return;
  }
  AnimationTransform->SetLocalScale(Engine::Vector3(0.0f, 0.0f, 0.0f));
  // The tween finishes after this function has returned, so the callback holds its own copy of
  // userData and tests the reference in case the form is gone by then.
  const Engine::Ref<MyVQXUGuiForm> self(this);
  // The scale runs from 0 to 1 in 0.4 seconds; the OutBack ease passes 1 shortly before the end
  // and settles back on it.
  Engine::Tweens::Scale(AnimationTransform.get(), 1.0f, OpenAnimationSeconds)
      .SetEase(Engine::Ease::OutBack, OpenAnimationOvershoot)
      .SetUnscaled()
      .SetOwner(this)
      .OnComplete([self, userData] {
        if (self) self->OnOpenDoAnimationEndEvent(userData);
      });
}

void MyVQXUGuiForm::OnClose(bool isShutdown, const std::any& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  // On shutdown the manager is not told about the close, but the event subscription below is still
  // removed.
  if (!isShutdown) UiManager::Instance().OnUIFormClose(UIForm(), UIFormId);
  if (IsSubscriceUIChange) {
    IsSubscriceUIChange = false;
    if (Framework::EventComponent* hub = GameEntryBase::Event()) {
      const Framework::EventHandler handler(this, &MyVQXUGuiForm::OnUIChangeEvent);
      if (hub->Check(QZ::Main::UIChangeEventArgs::EventId(), handler)) hub->Unsubscribe(QZ::Main::UIChangeEventArgs::EventId(), handler);
    }
  }
}

void MyVQXUGuiForm::OnUIChange(const void* /*sender*/, const Framework::GameEventArgs& e) {
  const auto* change = dynamic_cast<const QZ::Main::UIChangeEventArgs*>(&e);
  if (change == nullptr) {
    UIChangeEventArgs = nullptr;
    return;
  }
  // The event is copied because the caller's object may be short-lived, like the local one in
  // OnOpen. The address test skips copying the stored event onto itself.
  if (change != &lastUIChange_) {
    lastUIChange_.EventType = change->EventType;
    lastUIChange_.UserData = change->UserData;
  }
  UIChangeEventArgs = &lastUIChange_;
  switch (change->EventType) {
    case UIChangeEventType::UIOpenFormSetId: {
      // The pointer form of any_cast gives null for another payload type instead of throwing. The
      // id is taken just when the serial ids match: a form with serial 12 ignores a payload for
      // serial 13.
      const auto* data = std::any_cast<UIChangeEventData>(&change->UserData);
      if (data != nullptr && data->SerialId && UIForm() != nullptr && *data->SerialId == UIForm()->SerialId()) {
        UIFormId = data->UIFormId;
      }
      break;
    }
    case UIChangeEventType::LanauageChange:
      RefreshTextUI();
      break;
    default:
      break;
  }
}

void MyVQXUGuiForm::PlayBtnSound(int soundId) { SoundExtension::PlaySound(GameEntryBase::Sound(), soundId); }

void MyVQXUGuiForm::OnCloseClick() {
  PlayBtnSound(ButtonSoundId);
  Close(true);
}

}  // namespace QZ::Main
