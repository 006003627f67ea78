#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace QZ::Main {

// What the lobby's side-game screens share: the toast, the refused-claim
// notice and button binding by element path.
namespace SideGameUi {

// The toast (form 10008) with the localized text of `key`.
void Toast(const std::string& key);
// The one-button notice that a granted reward could not be booked; `okKey`
// labels its button.
void GiveFailNotice(const std::string& okKey);
// Binds the button at `path` below `root`; nothing when it is missing.
void Bind(const Engine::Transform* root, const char* path, std::function<void()> handler, const Engine::Object* owner);

}  // namespace SideGameUi
}  // namespace QZ::Main
