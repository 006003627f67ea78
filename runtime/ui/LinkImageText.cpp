/*
 * Turns marked-up text into three linked forms: the marked text, the output text without link
 * tags, and the displayed text with one blank per picture. Rebuild derives them in that order and
 * hands the last to the base Text, while UpdateQuadImage prepares a pooled image for each picture.
 * Each LateUpdate and click then runs UpdateGeometry, which maps laid-out glyphs back to output
 * characters to place the images and box the links. Link and picture indices refer to the output
 * text, so displayToOutput_ must always match displayed_.
 */
#include "runtime/ui/LinkImageText.h"

#include <algorithm>
#include <optional>
#include <regex>

#include "engine/events/PointerEventData.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayoutService.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/InvariantNumber.h"

namespace QZ {

namespace {

// Attributes must stand in this order with single spaces between them; any other spelling is not
// taken for a picture.
const std::regex& ImageRegex() {
  static const std::regex pattern(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
  return pattern;
}

// The target ends at the first blank or ">", and the text runs to the nearest closing tag, across
// line breaks if need be.
const std::regex& HrefRegex() {
  static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
  return pattern;
}

int CodePointCount(std::string_view text) { return static_cast<int>(Engine::DecodeUtf8(text).size()); }

constexpr std::string_view kPictureBlank = "\u3000";  // one full-width blank holds a picture's place

}  // namespace

// The copy gets no click listeners, link list or image pool; the pooled images belong under the
// original label.
LinkImageText::LinkImageText(const LinkImageText& other)
    : Engine::Text(other), funLoadSprite(other.funLoadSprite), m_Text(other.m_Text) {}

void LinkImageText::SetText(std::string text) {
  m_Text = std::move(text);
  Rebuild();
}

// Indices count code points of the output, not bytes. For "Go <a href=shop>in</a>" three
// characters come before a link of two, so startIndex is 12 and endIndex 19; divided by 4 they
// give characters 3 and 4 again.
std::string LinkImageText::GetOutputText() {
  m_HrefInfos.clear();
  std::string output;
  int outputLength = 0;  // code points
  auto from = m_Text.cbegin();
  for (std::sregex_iterator it(m_Text.begin(), m_Text.end(), HrefRegex()), end; it != end; ++it) {
    const std::smatch& match = *it;
    const std::string before(from, match[0].first);
    output += before;
    outputLength += CodePointCount(before);
    const std::string linkText = match[2].str();
    const int linkLength = CodePointCount(linkText);
    m_HrefInfos.push_back({4 * outputLength, 4 * (outputLength + linkLength) - 1, match[1].str(), {}});
    output += linkText;
    outputLength += linkLength;
    from = match[0].second;
  }
  output.append(from, m_Text.cend());
  return output;
}

// Builds displayed_ and displayToOutput_ side by side, one map entry per displayed code point.
// With a 30-character picture tag between "A" and "B" the map is 0, 1, 31: the blank stands for
// the tag's first character and the rest of the tag has no entry.
void LinkImageText::Rebuild() {
  m_OutputText = GetOutputText();
  pictures_.clear();
  displayed_.clear();
  displayToOutput_.clear();
  const auto points = Engine::DecodeUtf8(m_OutputText);
  // Regex matches give byte positions, the map needs code points. The end of the text yields the
  // number of points, so the last copyUpTo takes in the whole tail.
  const auto indexOfByte = [&](std::ptrdiff_t byte) {
    return static_cast<int>(std::lower_bound(points.begin(), points.end(), byte,
                                             [](const Engine::CodePoint& cp, std::ptrdiff_t b) { return cp.byteOffset < b; }) -
                            points.begin());
  };
  std::ptrdiff_t copied = 0;
  const auto copyUpTo = [&](std::ptrdiff_t byte) {
    for (int i = indexOfByte(copied); i < indexOfByte(byte); ++i) displayToOutput_.push_back(i);
    displayed_.append(m_OutputText, static_cast<size_t>(copied), static_cast<size_t>(byte - copied));
    copied = byte;
  };
  for (std::sregex_iterator it(m_OutputText.begin(), m_OutputText.end(), ImageRegex()), end; it != end; ++it) {
    const std::smatch& match = *it;
    const std::ptrdiff_t start = match.position(0);
    copyUpTo(start);
    std::string sizeText = match[2].str();
    // A percent sign is only dropped: "50%" gives a size of 50 units.
    if (!sizeText.empty() && sizeText.back() == '%') sizeText.pop_back();
    pictures_.push_back({match[1].str(), InvariantNumber::Parse<float>(sizeText).value_or(0.0f), indexOfByte(start)});
    displayToOutput_.push_back(indexOfByte(start));
    displayed_ += kPictureBlank;
    copied = start + match.length(0);
  }
  copyUpTo(static_cast<std::ptrdiff_t>(m_OutputText.size()));
  // The call must name the base class; a plain SetText would come back here through Rebuild
  // without end.
  Engine::Text::SetText(displayed_);
  UpdateQuadImage();
}

void LinkImageText::UpdateQuadImage() {
  m_ImagesVertexIndex.clear();
  for (const Picture& picture : pictures_) m_ImagesVertexIndex.push_back(4 * picture.outputIndex + 3);

  // Images destroyed elsewhere leave the pool first, so that the steps below may use every entry
  // without a null check.
  std::erase_if(m_ImagesPool, [](const Engine::Ref<Engine::Image>& image) { return !image; });
  // An empty pool adopts the images already under the label before new ones are made.
  if (m_ImagesPool.empty()) {
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) m_ImagesPool.emplace_back(image);
  }
  while (m_ImagesPool.size() < pictures_.size()) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Image", transform());
    go->SetLayer(gameObject()->layer());
    go->transform()->SetLocalPosition(Engine::Vector3::zero());
    go->transform()->SetLocalScale(Engine::Vector3::one());
    m_ImagesPool.emplace_back(go->AddComponent<Engine::Image>());
  }
  for (size_t i = 0; i < m_ImagesPool.size(); ++i) {
    Engine::Image* image = m_ImagesPool[i].get();
    // Surplus images are switched off, not destroyed, and serve again when the text has more
    // pictures.
    if (i >= pictures_.size()) {
      image->SetEnabled(false);
      continue;
    }
    const Picture& picture = pictures_[i];
    // The sprite's name tells whether the image already shows this picture, so the loader is not
    // called again for an unchanged one.
    if (image->sprite() == nullptr || image->sprite()->name() != picture.name) {
      if (funLoadSprite) {
        image->SetSprite(funLoadSprite(picture.name));
      } else {
        QZDebug::Error("LinkImageText: no sprite loader for the picture " + picture.name);
      }
    }
    if (auto* rect = image->rectTransform()) rect->SetSizeDelta({picture.size, picture.size});
    image->SetEnabled(true);
  }
}

// Goes from each glyph run to its plain-text character, then through sourceIndex to the displayed
// text and through displayToOutput_ to the output text. Characters that no run covers, such as the
// rest of a picture tag, keep an empty entry.
std::vector<std::optional<Engine::Rect>> LinkImageText::CharacterRects() const {
  std::vector<std::optional<Engine::Rect>> rects(Engine::DecodeUtf8(m_OutputText).size());
  const Engine::RectTransform* rt = rectTransform();
  if (rt == nullptr) return rects;
  const Engine::Rect box = rt->rect();
  const Engine::TextLayout& lay = layout();

  Engine::PlainText plain;
  if (supportRichText()) {
    plain = Engine::StripRichText(displayed_);
  } else {
    plain.text = displayed_;
    // Without rich text the plain text is the displayed text, so each index maps to itself, the
    // end position included.
    for (size_t i = 0; i <= Engine::DecodeUtf8(displayed_).size(); ++i) plain.sourceIndex.push_back(static_cast<int>(i));
  }
  const auto plainPoints = Engine::DecodeUtf8(plain.text);
  Engine::TextRenderer& renderer = Engine::TextLayoutService::renderer();

  for (const Engine::GlyphRun& run : lay.runs) {
    const auto first = std::lower_bound(plainPoints.begin(), plainPoints.end(), run.startByte,
                                        [](const Engine::CodePoint& cp, int b) { return cp.byteOffset < b; });
    const auto runPoints = Engine::DecodeUtf8(run.text);
    for (size_t k = 0; k < runPoints.size(); ++k) {
      const size_t plainIndex = static_cast<size_t>(first - plainPoints.begin()) + k;
      if (plainIndex >= plainPoints.size()) break;
      const size_t next = k + 1 < runPoints.size() ? static_cast<size_t>(runPoints[k + 1].byteOffset) : run.text.size();
      const std::string_view text(run.text);
      // A character's width is the difference of two measured prefixes of the run, so that the
      // widths add up to the run's.
      const float w0 = renderer.MeasureRun(run.face, lay.fontSize, text.substr(0, static_cast<size_t>(runPoints[k].byteOffset)),
                                           run.script, run.rightToLeft);
      const float w1 = renderer.MeasureRun(run.face, lay.fontSize, text.substr(0, next), run.script, run.rightToLeft);
      // Right-to-left runs start at their right end: in a run at x 100 and 30 wide, a first
      // character of width 10 begins at 120.
      const float x0 = run.rightToLeft ? run.x + run.width - w1 : run.x + w0;
      const float width = w1 - w0;
      const int displayIndex = plain.sourceIndex[plainIndex];
      if (displayIndex < 0 || displayIndex >= static_cast<int>(displayToOutput_.size())) continue;
      // Run tops count down from the top of the box while the rectangle's y goes up, hence the
      // subtraction from yMax.
      rects[static_cast<size_t>(displayToOutput_[static_cast<size_t>(displayIndex)])] =
          Engine::Rect(box.x + x0, box.yMax() - run.top - run.height, width, run.height);
    }
  }
  return rects;
}

void LinkImageText::UpdateGeometry() {
  // Must come before CharacterRects, which reads displayed_ and its map; both would be stale if
  // the base text had been changed directly.
  if (Engine::Text::text() != displayed_) SetText(Engine::Text::text());  // set as plain Text
  const auto rects = CharacterRects();

  for (size_t i = 0; i < pictures_.size() && i < m_ImagesPool.size(); ++i) {
    Engine::Image* image = m_ImagesPool[i].get();
    if (image == nullptr) continue;
    // In range, since outputIndex is where a tag starts in the output text and rects has an entry
    // for each of its characters.
    const auto& rect = rects[static_cast<size_t>(pictures_[i].outputIndex)];
    image->SetEnabled(rect.has_value());
    if (!rect) continue;
    // The image goes half its size right of and above the character's lower left corner: size 40
    // at (10, 0) gives (30, 20).
    const float half = pictures_[i].size / 2.0f;
    image->transform()->SetLocalPosition({rect->x + half, rect->y + half, 0.0f});
  }

  for (HrefInfo& info : m_HrefInfos) {
    info.boxes.clear();
    std::optional<Engine::Rect> current;
    // Characters without a rectangle are passed over and do not end the box. A character further
    // left than the box so far does: after a box from 50 to 90, one at 0 starts the next box.
    for (int i = info.startIndex / 4; i <= info.endIndex / 4 && i < static_cast<int>(rects.size()); ++i) {
      const auto& r = rects[static_cast<size_t>(i)];
      if (!r) continue;
      if (current && r->xMin() < current->xMin()) {  // a new line
        info.boxes.push_back(*current);
        current.reset();
      }
      if (!current) {
        current = *r;
        continue;
      }
      const float xMin = std::min(current->xMin(), r->xMin()), yMin = std::min(current->yMin(), r->yMin());
      const float xMax = std::max(current->xMax(), r->xMax()), yMax = std::max(current->yMax(), r->yMax());
      current = Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    }
    if (current) info.boxes.push_back(*current);
  }
}

void LinkImageText::OnPointerClick(Engine::PointerEventData& eventData) {
  const Engine::RectTransform* rt = rectTransform();
  const Engine::Canvas* canvas = this->canvas();
  Engine::Vector2 local;
  if (rt == nullptr ||
      !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          *rt, eventData.position, canvas ? canvas->eventCamera() : nullptr, local)) {
    return;
  }
  // Measures again first, so the click is tested against the current layout and not that of the
  // last frame. The first box hit ends the search, so one click raises at most one event.
  UpdateGeometry();
  for (const HrefInfo& info : m_HrefInfos) {
    for (const Engine::Rect& box : info.boxes) {
      if (box.Contains(local)) {
        m_OnHrefClick.Invoke(info.name);
        return;
      }
    }
  }
}

}  // namespace QZ
