/*
 * Routes animated values to whatever can take them, trying candidates until one accepts. Sprites
 * go to the SpriteRenderer first and then to registered setters; properties go to registered
 * setters first and then to the built-in names. The setter lists are global to the program, and a
 * false result tells the caller that nothing took the value.
 */
#include "engine/world/AnimationTargets.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine::AnimationTargets {

namespace {

// Built on first use, so setters can be added during static initialisation of other files.
std::vector<SpriteSetter>& SpriteSetters() {
  static std::vector<SpriteSetter> setters;
  return setters;
}

std::vector<PropertySetter>& PropertySetters() {
  static std::vector<PropertySetter> setters;
  return setters;
}

// "name.x" -> component index 0..3 of `name`; -1 when the property is another.
int Axis(const std::string& property, const std::string& name, const char* axes) {
  // The length test comes first and keeps the index below in range. "localScale.y" is 10 + 2
  // characters with '.' at index 10, and gives axis 1.
  if (property.size() != name.size() + 2 || property.compare(0, name.size(), name) != 0 ||
      property[name.size()] != '.') {
    return -1;
  }
  for (int i = 0; axes[i] != '\0'; ++i) {
    if (property.back() == axes[i]) return i;
  }
  return -1;
}

void SetAxis(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

bool ApplyBuiltIn(GameObject& object, const std::string& property, float value) {
  Transform* t = object.transform();
  if (const int axis = Axis(property, "localPosition", "xyz"); axis >= 0) {
    // Read, change one component, write back: curves for x and y can then be applied one after the
    // other without undoing each other.
    Vector3 v = t->localPosition();
    SetAxis(v, axis, value);
    t->SetLocalPosition(v);
    return true;
  }
  if (const int axis = Axis(property, "localScale", "xyz"); axis >= 0) {
    Vector3 v = t->localScale();
    SetAxis(v, axis, value);
    t->SetLocalScale(v);
    return true;
  }
  if (const int axis = Axis(property, "localEulerAngles", "xyz"); axis >= 0) {
    Vector3 v = t->localEulerAngles();
    SetAxis(v, axis, value);
    t->SetLocalEulerAngles(v);
    return true;
  }
  if (property == "m_IsActive") {
    // Exactly 0.5 still means inactive.
    object.SetActive(value > 0.5f);
    return true;
  }
  if (const int channel = Axis(property, "color", "rgba"); channel >= 0) {
    SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    Color c = renderer->color();
    // The order has to match the "rgba" string passed to Axis.
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    *channels[channel] = value;
    renderer->SetColor(c);
    return true;
  }
  return false;
}

}  // namespace

// Order of registration is order of priority, and nothing here removes a setter, so whatever it
// captures must stay valid.
void AddSpriteSetter(SpriteSetter setter) { SpriteSetters().push_back(std::move(setter)); }
void AddPropertySetter(PropertySetter setter) { PropertySetters().push_back(std::move(setter)); }

bool ApplySprite(GameObject& object, Sprite* sprite) {
  if (SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
    return true;
  }
  for (const SpriteSetter& setter : SpriteSetters()) {
    if (setter(object, sprite)) return true;
  }
  return false;
}

bool ApplyProperty(GameObject& object, const std::string& property, float value) {
  // Asked before the built-ins, so a setter can claim a name such as "color.a" for its own
  // component.
  for (const PropertySetter& setter : PropertySetters()) {
    if (setter(object, property, value)) return true;
  }
  return ApplyBuiltIn(object, property, value);
}

}  // namespace Engine::AnimationTargets
