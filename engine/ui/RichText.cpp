/*
 * Walks the decoded code points and asks TagLength at each one whether a tag starts there,
 * skipping the tag or copying the code point. Tags are matched by name alone, without pairing, so
 * a lone closing tag goes too.
 */
#include "engine/ui/RichText.h"

#include "engine/render/Utf8.h"

namespace Engine {

namespace {

// Byte length of a recognised tag at `pos`, 0 when there is none.
size_t TagLength(std::string_view s, size_t pos) {
  if (s[pos] != '<') return 0;
  const size_t close = s.find('>', pos);
  if (close == std::string_view::npos) return 0;
  std::string_view tag = s.substr(pos + 1, close - pos - 1);
  if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
  const size_t eq = tag.find('=');
  const std::string_view name = tag.substr(0, eq);
  const bool valued = eq != std::string_view::npos;
  // With a value after '=', b and i do not count as tags and stay in the text.
  if (name == "b" || name == "i") return valued ? 0 : close - pos + 1;
  if (name == "color" || name == "size") return close - pos + 1;
  return 0;
}

}  // namespace

PlainText StripRichText(std::string_view marked) {
  PlainText out;
  const std::vector<CodePoint> points = DecodeUtf8(marked);
  size_t i = 0;
  while (i < points.size()) {
    const size_t byte = static_cast<size_t>(points[i].byteOffset);
    if (const size_t length = TagLength(marked, byte)) {
      const size_t end = byte + length;
      while (i < points.size() && static_cast<size_t>(points[i].byteOffset) < end) ++i;
      continue;
    }
    // `i` counts code points, not bytes: for x, a three-character b tag, then y, sourceIndex ends
    // up as {0, 4, 5}.
    out.sourceIndex.push_back(static_cast<int>(i));
    AppendUtf8(out.text, points[i].value);
    ++i;
  }
  out.sourceIndex.push_back(static_cast<int>(points.size()));
  return out;
}

}  // namespace Engine
