#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Sprite;

// Where animations put what they animate. Sprite frames go to the object's
// SpriteRenderer; other modules (the UI's Image) add their own setters. Curve
// values go to the object's transform ("localPosition.x", "localScale.y",
// "localEulerAngles.z"), its activity ("m_IsActive"), a SpriteRenderer's
// "color.r/g/b/a", or to added setters.
namespace AnimationTargets {

// Returns true when it took the sprite.
using SpriteSetter = std::function<bool(GameObject& object, Sprite* sprite)>;
// Returns true when it knows the property.
using PropertySetter = std::function<bool(GameObject& object, const std::string& property, float value)>;

void AddSpriteSetter(SpriteSetter setter);
void AddPropertySetter(PropertySetter setter);

// False when nothing on the object takes a sprite or knows the property.
bool ApplySprite(GameObject& object, Sprite* sprite);
bool ApplyProperty(GameObject& object, const std::string& property, float value);

}  // namespace AnimationTargets
}  // namespace Engine
