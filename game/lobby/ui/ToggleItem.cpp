/*
 * Switches between two overlapping buttons and runs the matching callback. FindParts may be
 * reached first from Start, Init or SetStatus, so found_ makes it bind the listeners a single
 * time. Init and both taps end in SetStatus.
 */
#include "game/lobby/ui/ToggleItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/sound/SoundExtension.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;

void ToggleItem::FindParts() {
  if (found_) return;
  found_ = true;
  Engine::Transform* root = transform();
  TitleText = Get<Engine::Text>(root, "Title");
  OpenBtn = Get<Engine::Button>(root, "OpenBtn");
  OpenImage = Get<Engine::Image>(root, "OpenBtn");
  OpenText = Get<Engine::Text>(root, "OpenBtn/Text");
  CloseBtn = Get<Engine::Button>(root, "CloseBtn");
  CloseImage = Get<Engine::Image>(root, "CloseBtn");
  CloseText = Get<Engine::Text>(root, "CloseBtn/Text");
  auto click = [](bool open, ToggleItem* item) {
    SoundExtension::PlaySound(GameEntryBase::Sound(), ClickSound);
    item->SetStatus(open);
  };
  if (OpenBtn) OpenBtn->onClick.AddListener([this, click] { click(false, this); }, this);
  if (CloseBtn) CloseBtn->onClick.AddListener([this, click] { click(true, this); }, this);
}

void ToggleItem::Start() { FindParts(); }

void ToggleItem::Init(const std::string& title, bool isOpen, std::function<void()> open, std::function<void()> close) {
  FindParts();
  if (TitleText) TitleText->SetText(title);
  OpenAction = std::move(open);
  CloseAction = std::move(close);
  // Runs after the callbacks are stored, so the one for the initial state is called during Init,
  // without a tap.
  SetStatus(isOpen);
}

void ToggleItem::SetStatus(bool open) {
  FindParts();
  // Set before the callback, which can therefore already read the new state through IsOpen.
  isOpen_ = open;
  const std::string title = TitleText ? TitleText->text() : std::string();
  if (open) {
    if (OpenAction) OpenAction();
    QZDebug::LogError(title + "：开");
  } else {
    if (CloseAction) CloseAction();
    QZDebug::LogError(title + "：关");
  }
  // OpenBtn is left active in both states; covering it is enough.
  if (CloseBtn) CloseBtn->gameObject()->SetActive(!open);
}

}  // namespace QZ::Main
