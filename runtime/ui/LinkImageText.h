#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/events/EventHandlers.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QZ {

// A label with inline pictures and clickable links.
//
//   <quad name=coin size=40 width=1 />   a picture of the sprite "coin", 40 units
//   <a href=shop>open the shop</a>       a link: the text shows, a click
//                                        raises onHrefClick("shop")
//
// Link tags are replaced by their text; each picture takes the place of one
// (blank) character, and an image under the label is placed over it. The
// label keeps the marked-up text; what it lays out is the output text.
// Positions count code points, four "vertices" per character.
class LinkImageText : public Engine::Text, public Engine::IPointerClickHandler {
 public:
  struct HrefInfo {
    int startIndex = 0;  // 4 x the link text's first character in the output text
    int endIndex = 0;    // 4 x (its last character + 1) - 1
    std::string name;    // the link target
    std::vector<Engine::Rect> boxes;  // one per line the link text covers, in local units
  };

  LinkImageText() = default;
  ENGINE_CLONEABLE(LinkImageText)

  // The marked-up text (a text set through Text::SetText is taken as such too).
  void SetText(std::string text);
  const std::string& markedText() const { return m_Text; }
  // The text with link tags replaced (picture tags kept); fills m_HrefInfos.
  std::string GetOutputText();

  // Places the pictures and measures the link boxes on the current layout.
  void UpdateGeometry();

  const std::vector<HrefInfo>& hrefInfos() const { return m_HrefInfos; }
  Engine::Event<const std::string&>& onHrefClick() { return m_OnHrefClick; }
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // Loads a picture's sprite by name; without it pictures stay empty (logged).
  std::function<Engine::Sprite*(const std::string& name)> funLoadSprite;

 protected:
  LinkImageText(const LinkImageText& other);
  void LateUpdate() override { UpdateGeometry(); }

 private:
  struct Picture {
    std::string name;
    float size = 0.0f;
    int outputIndex = 0;  // code point of the picture tag in the output text
  };

  void Rebuild();
  void UpdateQuadImage();
  // Local rectangles of the characters of the output text (empty where a
  // character is not laid out).
  std::vector<std::optional<Engine::Rect>> CharacterRects() const;

  std::string m_Text;
  std::string m_OutputText;
  std::string displayed_;  // what Text lays out: pictures as one blank each
  std::vector<int> displayToOutput_;
  std::vector<Picture> pictures_;
  std::vector<Engine::Ref<Engine::Image>> m_ImagesPool;
  std::vector<int> m_ImagesVertexIndex;
  std::vector<HrefInfo> m_HrefInfos;
  Engine::Event<const std::string&> m_OnHrefClick;
};

}  // namespace QZ
