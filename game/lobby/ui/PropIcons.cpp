/*
 * Turns a list of props into a centred row of icons and removes it again. Build copies the
 * template, places each copy and gives it a sprite through SetSprite and SpritePath; Clear
 * destroys what the list holds. The list belongs to the caller and Build appends to it, so Clear
 * has to run before the next Build.
 */
#include "game/lobby/ui/PropIcons.h"

#include "engine/scene/Destroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main::PropIcons {

namespace {
constexpr float kIconGap = 60.0f;
}

std::string SpritePath(PropType type) {
  switch (type) {
    case PropType::Shield:
      return "Common_iconAtlas/MagicProps_Shield";
    case PropType::LuckyLudo:
      return "Common_iconAtlas/MagicProps_BonusRoll";
    default:
      return "";
  }
}

void SetSprite(Engine::Image* image, PropType type) {
  const std::string path = SpritePath(type);
  if (image != nullptr && !path.empty()) UIUtils::ReplaceImageInAtlas(image, path, true);
}

void Build(const Engine::Ref<Engine::GameObject>& iconTemplate, Engine::Transform* content,
           const std::vector<PropData>& types, std::vector<Engine::Ref<Engine::GameObject>>& icons) {
  // An empty list has to stop here, as types.size() - 1 is unsigned below and would wrap to a huge
  // number.
  if (!iconTemplate || content == nullptr || types.empty()) return;
  // The icons stand in one row, centred on the template's place.
  const auto* templateRect = dynamic_cast<const Engine::RectTransform*>(iconTemplate->transform());
  const Engine::Vector2 origin = templateRect ? templateRect->anchoredPosition() : Engine::Vector2();
  const float step = (templateRect ? templateRect->sizeDelta().x : 0.0f) + kIconGap;
  // With a template 100 wide the step is 160, so three icons stand at -160, 0 and 160 from the
  // template's place, and two stand at -80 and 80.
  const float first = -step * static_cast<float>(types.size() - 1) / 2.0f;
  for (size_t i = 0; i < types.size(); ++i) {
    const PropData& prop = types[i];
    Engine::GameObject* icon = Engine::Instantiate(*iconTemplate, content);
    // The template is kept hidden and its copies start out the same way, so each has to be
    // switched on.
    icon->SetActive(true);
    icon->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(icon->transform()))
      rect->SetAnchoredPosition(Engine::Vector2(origin.x + first + step * static_cast<float>(i), origin.y));
    SetSprite(icon->GetComponent<Engine::Image>(), prop.type);
    if (Engine::Transform* count = icon->transform()->Find("Count")) {
      if (auto* text = count->gameObject()->GetComponent<Engine::Text>())
        text->SetText(Framework::TextFormat::Format("x {0}", prop.count));
    }
    icons.emplace_back(icon);
  }
}

void Clear(std::vector<Engine::Ref<Engine::GameObject>>& icons) {
  for (const Engine::Ref<Engine::GameObject>& icon : icons) {
    if (icon) Engine::Destroy(icon);
  }
  icons.clear();
}

}  // namespace QZ::Main::PropIcons
