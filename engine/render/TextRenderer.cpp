/*
 * Turns UTF-8 text into positioned lines and runs. Layout builds a LayoutPass, which decodes the
 * text once, splits it at '\n' and wraps each paragraph by measuring words through the concrete
 * renderer. A finished line is cut into runs, put in display order and stacked under the previous
 * one through nextTop_. Alignment comes last because it needs every line's width and the total
 * height; until then a run's x counts from the left end of its own line.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/render/BidiText.h"
#include "engine/render/Utf8.h"

namespace Engine {

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }

// Scripts for font choice: characters of no script take the one before them
// (or, at the start, the first one after them); symbols keep their own.
std::vector<TextScript> ResolveScripts(const std::vector<char32_t>& chars) {
  std::vector<TextScript> scripts(chars.size(), TextScript::Common);
  TextScript current = TextScript::Common;
  for (size_t i = 0; i < chars.size(); ++i) {
    const TextScript own = ScriptOf(chars[i]);
    // A symbol leaves `current` alone: in "a≈1" the digit still becomes Latin.
    if (own == TextScript::Symbols) {
      scripts[i] = own;
      continue;
    }
    if (own != TextScript::Common) current = own;
    scripts[i] = current;
  }
  // Only characters before the first one with a script are still Common here, so the backward pass
  // fills just those. Text without any script, such as "123", becomes Latin.
  TextScript next = TextScript::Latin;
  for (size_t i = chars.size(); i-- > 0;) {
    if (scripts[i] == TextScript::Common) {
      scripts[i] = next;
    } else if (scripts[i] != TextScript::Symbols) {
      next = scripts[i];
    }
  }
  return scripts;
}

}  // namespace

// The state of one Layout call.
class TextRenderer::LayoutPass {
 public:
  // The pass keeps references to the renderer and settings and a view of the text, so all three
  // must outlive it.
  LayoutPass(TextRenderer& renderer, std::string_view text, const TextSettings& settings)
      : renderer_(renderer), text_(text), settings_(settings), codePoints_(DecodeUtf8(text)) {
    // An infinite limit switches wrapping off without a separate path, since no width compares
    // greater.
    maxWidth_ = settings.wrap && settings.extents.x > 0.0f ? settings.extents.x : std::numeric_limits<float>::infinity();
    faces_.fill(kUnresolved);
    fontSize_ = std::max(settings.font.size, 1);
    out_.fontSize = fontSize_;
  }

  TextLayout Run() {
    if (codePoints_.empty()) return out_;
    size_t start = 0;
    while (true) {
      size_t end = start;
      while (end < codePoints_.size() && codePoints_[end].value != '\n') ++end;
      LayoutParagraph(start, end);
      // Tested after the layout, so a final line break still yields an empty last line: "a\n"
      // gives the paragraphs [0, 1) and [2, 2).
      if (end >= codePoints_.size()) break;
      start = end + 1;
    }
    Align();
    return out_;
  }

 private:
  // Differs from the -1 of PickFace, so that "no font" is remembered as an answer too.
  static constexpr int kUnresolved = -2;

  // One paragraph: code points [begin, end) of the text.
  struct Paragraph {
    size_t begin = 0;
    std::vector<char32_t> chars;
    std::vector<uint8_t> levels;
    std::vector<TextScript> scripts;
  };

  int Face(TextScript script) {
    // faces_ has one slot per TextScript value and must grow with that enum.
    int& face = faces_[static_cast<size_t>(script)];
    if (face == kUnresolved) face = renderer_.PickFace(settings_.font, script, settings_.language);
    return face;
  }

  // The index one past the end maps to the text's size in bytes, so ranges may reach the end of
  // the text.
  int ByteAt(size_t codePoint) const {
    return codePoint < codePoints_.size() ? codePoints_[codePoint].byteOffset : static_cast<int>(text_.size());
  }

  // Width of paragraph characters [a, b), measured per stretch of one script and level.
  float Measure(const Paragraph& p, size_t a, size_t b) {
    // Splits where EmitLine splits its runs, so a word is measured in the pieces it would be drawn
    // in.
    float width = 0.0f;
    while (a < b) {
      size_t e = a + 1;
      while (e < b && p.levels[e] == p.levels[a] && p.scripts[e] == p.scripts[a]) ++e;
      width += MeasureSpan(p, a, e);
      a = e;
    }
    return width;
  }

  // The whole span must share one script and level, as only those of its first character are read.
  // Odd levels run right to left.
  float MeasureSpan(const Paragraph& p, size_t a, size_t b) {
    const int from = ByteAt(p.begin + a);
    const int to = ByteAt(p.begin + b);
    const std::string_view utf8 = text_.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    return renderer_.MeasureRun(Face(p.scripts[a]), fontSize_, utf8, p.scripts[a], (p.levels[a] & 1) != 0);
  }

  void LayoutParagraph(size_t begin, size_t end) {
    Paragraph p;
    p.begin = begin;
    // chars[i] is code point begin + i. Dropping '\r' only at the end keeps that true, and
    // ByteAt(p.begin + i) depends on it.
    for (size_t i = begin; i < end; ++i) p.chars.push_back(codePoints_[i].value);
    while (!p.chars.empty() && p.chars.back() == '\r') p.chars.pop_back();
    p.levels = BidiText::EmbeddingLevels(p.chars, settings_.direction);
    p.scripts = ResolveScripts(p.chars);
    const size_t n = p.chars.size();

    size_t lineStart = 0;
    // lineWidth includes the spaces after the last word; `running` is the same sum for the
    // paragraph as if it never wrapped.
    float lineWidth = 0.0f;
    float unwrapped = 0.0f;
    float running = 0.0f;
    size_t w = 0;
    while (w < n) {
      // A word: its body, then the spaces after it.
      size_t bodyEnd = w;
      while (bodyEnd < n && !IsSpace(p.chars[bodyEnd])) ++bodyEnd;
      size_t wordEnd = bodyEnd;
      while (wordEnd < n && IsSpace(p.chars[wordEnd])) ++wordEnd;
      const float body = Measure(p, w, bodyEnd);
      const float spaces = Measure(p, bodyEnd, wordEnd);
      // Spaces count only once another word follows, so trailing ones do not widen the preferred
      // width.
      unwrapped = std::max(unwrapped, running + body);
      running += body + spaces;

      // Only the body must fit; its spaces may hang over the edge. With a limit of 100 and 70
      // used, a body of 30 stays and one of 31 wraps. The first test avoids emitting an empty
      // line.
      if (w > lineStart && lineWidth + body > maxWidth_) {
        EmitLine(p, lineStart, w);
        lineStart = w;
        lineWidth = 0.0f;
      }
      if (w == lineStart && body > maxWidth_) {
        size_t cut = w;
        float cutWidth = 0.0f;
        for (size_t i = w; i < bodyEnd; ++i) {
          const float c = Measure(p, i, i + 1);
          // i > cut leaves at least one character on each line, even one wider than the box. With
          // a limit of 25 and characters of 10, the cut falls after every second one.
          if (i > cut && cutWidth + c > maxWidth_) {
            EmitLine(p, cut, i);
            cut = i;
            cutWidth = 0.0f;
          }
          cutWidth += c;
        }
        // The remainder stays open, so the next word can join it.
        lineStart = cut;
        lineWidth = cutWidth + spaces;
      } else {
        lineWidth += body + spaces;
      }
      w = wordEnd;
    }
    // The last line is always still pending here. An empty paragraph also passes through and
    // becomes a blank line.
    EmitLine(p, lineStart, n);
    out_.preferredWidth = std::max(out_.preferredWidth, unwrapped);
  }

  // Adds the line of paragraph characters [a, b) with its runs in display order.
  void EmitLine(const Paragraph& p, size_t a, size_t b) {
    while (b > a && IsSpace(p.chars[b - 1])) --b;
    TextLine line;
    line.startCharIdx = static_cast<int>(p.begin + a);
    line.startByte = ByteAt(p.begin + a);
    line.byteLength = ByteAt(p.begin + b) - line.startByte;
    line.top = nextTop_;
    // The Latin font sets the least height, which also gives blank lines theirs.
    line.height = renderer_.LineHeight(Face(TextScript::Latin), fontSize_);

    std::vector<GlyphRun> runs;
    std::vector<uint8_t> levels;
    for (size_t s = a; s < b;) {
      size_t e = s + 1;
      while (e < b && p.levels[e] == p.levels[s] && p.scripts[e] == p.scripts[s]) ++e;
      GlyphRun run;
      run.startByte = ByteAt(p.begin + s);
      run.text = std::string(text_.substr(static_cast<size_t>(run.startByte),
                                          static_cast<size_t>(ByteAt(p.begin + e) - run.startByte)));
      run.line = static_cast<int>(out_.lines.size());
      run.script = p.scripts[s];
      run.face = Face(run.script);
      run.rightToLeft = (p.levels[s] & 1) != 0;
      run.width = MeasureSpan(p, s, e);
      run.height = renderer_.LineHeight(run.face, fontSize_);
      line.height = std::max(line.height, run.height);
      runs.push_back(std::move(run));
      levels.push_back(p.levels[s]);
      s = e;
    }
    ReorderRuns(runs, levels);
    for (GlyphRun& run : runs) {
      // line.width serves as the pen position while the runs are placed and ends as their sum.
      run.x = line.width;
      run.top = line.top + (line.height - run.height) * 0.5f;
      line.width += run.width;
      out_.runs.push_back(std::move(run));
    }
    // Spacing also applies after the last line, so it is part of preferredHeight.
    nextTop_ += line.height * settings_.lineSpacing;
    out_.preferredHeight = nextTop_;
    out_.lines.push_back(line);
  }

  // Rule L2 of the bidirectional algorithm over whole runs: from the highest
  // level down to the lowest odd one, reverse every stretch at that level or above.
  static void ReorderRuns(std::vector<GlyphRun>& runs, std::vector<uint8_t>& levels) {
    if (runs.empty()) return;
    const uint8_t highest = *std::max_element(levels.begin(), levels.end());
    // Stays 255 when no level is odd, and then nothing is reversed.
    uint8_t lowestOdd = 255;
    for (uint8_t l : levels) {
      if (l & 1) lowestOdd = std::min(lowestOdd, l);
    }
    // Runs A B C at levels 1 2 1: level 2 reverses B alone, level 1 reverses all three to C B A.
    // The levels are reversed along with the runs because the next pass looks them up by position.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
      for (size_t i = 0; i < runs.size();) {
        if (levels[i] < level) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < runs.size() && levels[j] >= level) ++j;
        std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
        std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(i), levels.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
      }
    }
  }

  void Align() {
    float widest = 0.0f;
    for (const TextLine& line : out_.lines) widest = std::max(widest, line.width);
    const float boxWidth = settings_.extents.x > 0.0f ? settings_.extents.x : widest;
    const float boxHeight = settings_.extents.y > 0.0f ? settings_.extents.y : out_.preferredHeight;
    // The enum counts row by row: LowerCenter is 7, so 7 % 3 = 1 gives 0.5 and 7 / 3 = 2 gives 1.
    const int anchor = static_cast<int>(settings_.alignment);
    const float horizontal = static_cast<float>(anchor % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float vertical = static_cast<float>(anchor / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower
    // Negative when the text is taller than the box: lower alignment then overflows at the top,
    // middle alignment at both ends.
    const float dy = (boxHeight - out_.preferredHeight) * vertical;
    for (TextLine& line : out_.lines) {
      line.x = (boxWidth - line.width) * horizontal;
      line.top += dy;
    }
    for (GlyphRun& run : out_.runs) {
      run.x += out_.lines[static_cast<size_t>(run.line)].x;
      run.top += dy;
    }
  }

  TextRenderer& renderer_;
  std::string_view text_;
  const TextSettings& settings_;
  std::vector<CodePoint> codePoints_;
  std::array<int, 5> faces_{};
  float maxWidth_ = 0.0f;
  int fontSize_ = 1;
  float nextTop_ = 0.0f;
  TextLayout out_;
};

TextLayout TextRenderer::Layout(std::string_view text, const TextSettings& settings) {
  return LayoutPass(*this, text, settings).Run();
}

}  // namespace Engine
