#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/lobby/PropData.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// The prop icons of the offer and the receipt: one shown copy of the hidden
// icon template per entry, with its sprite and its "x n" count.
namespace PropIcons {

// The atlas sprite of a prop; empty for types without one.
std::string SpritePath(PropType type);
// Sets the prop's sprite at native size; other types keep the image's sprite.
void SetSprite(Engine::Image* image, PropType type);
// Makes the copies under `content`, in order, and lists them in `icons`.
void Build(const Engine::Ref<Engine::GameObject>& iconTemplate, Engine::Transform* content,
           const std::vector<PropData>& types, std::vector<Engine::Ref<Engine::GameObject>>& icons);
// Destroys the copies and empties the list.
void Clear(std::vector<Engine::Ref<Engine::GameObject>>& icons);

}  // namespace PropIcons
}  // namespace QZ::Main
