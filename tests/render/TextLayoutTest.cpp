/*
 * Checks where text breaks into lines, how large it is, where it lands in its box and how
 * right-to-left text is ordered. The renderer gives each code point the same advance, so the
 * expected numbers can be worked out by hand. Each layout test passes a string and settings to
 * Layout and reads the lines, runs and preferred size it returns. The mixed-direction tests find a
 * run by the text it holds and compare left edges, while ToVisual is tested directly on strings.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/BidiText.h"
#include "engine/render/FixedAdvanceTextRenderer.h"
#include "engine/render/Utf8.h"

namespace {

using Engine::TextAnchor;
using Engine::TextDirection;
using Engine::TextLayout;
using Engine::TextSettings;

// Fixed advance: 5 px per code point and 12 px per line at size 10.
TextSettings Box(float width, float height = 0.0f) {
  TextSettings s;
  s.font.size = 10;
  // A width of 0 turns wrapping off, as the "LineBreaksWithoutWrapping" case relies on.
  s.extents = {width, height};
  return s;
}

struct WrapCase {
  const char* name;
  std::string text;
  float width;
  // Counted in code points, while startBytes counts UTF-8 bytes; the two part ways as soon as a
  // line holds a multi-byte character.
  std::vector<int> startChars;
  std::vector<int> startBytes;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of dumping the bytes
// of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class TextWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, LinesStartWhereTheTextBreaks) {
  const WrapCase& c = GetParam();
  Engine::FixedAdvanceTextRenderer text;
  const TextLayout layout = text.Layout(c.text, Box(c.width));
  std::vector<int> chars;
  std::vector<int> bytes;
  for (const auto& line : layout.lines) {
    chars.push_back(line.startCharIdx);
    bytes.push_back(line.startByte);
  }
  EXPECT_EQ(chars, c.startChars);
  EXPECT_EQ(bytes, c.startBytes);
}

// At 5 px each, 40 px hold 8 code points: "aaa bbb" takes 35, so "ccc" starts the next line at 8.
// "aaaa" fills 20 px exactly, and the space after it neither forces a break nor opens the next
// line, which starts at 5. In the multi-byte case three two-byte letters and a space come first,
// so the second line starts at code point 4 but byte 7. Two line breaks in a row give an empty
// line of its own, starting at 3. Empty text gives no lines at all.
INSTANTIATE_TEST_SUITE_P(
    Text, TextWrapTest,
    testing::Values(WrapCase{"AtSpaces", "aaa bbb ccc", 40, {0, 8}, {0, 8}},
                    WrapCase{"SpacesDoNotCountAtTheEnd", "aaaa bbbb", 20, {0, 5}, {0, 5}},
                    WrapCase{"MultiByteCharacters", "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9", 20, {0, 4}, {0, 7}},
                    WrapCase{"LongWordBreaksBetweenCharacters", "abcdefghij", 20, {0, 4, 8}, {0, 4, 8}},
                    WrapCase{"LineBreaksWithoutWrapping", "ab\n\ncd", 0, {0, 3, 4}, {0, 3, 4}},
                    WrapCase{"EmptyText", "", 40, {}, {}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

TEST(TextLayoutTest, PreferredSizeGrowsWithTheText) {
  Engine::FixedAdvanceTextRenderer text;
  const TextLayout shortText = text.Layout("ab cd", Box(30));
  const TextLayout longText = text.Layout("ab cd ef gh", Box(30));
  EXPECT_FLOAT_EQ(shortText.preferredWidth, 25.0f);
  // 11 code points * 5 px. The height does follow the box: 30 px hold 6 code points, so the text
  // takes two lines of 12 px.
  EXPECT_FLOAT_EQ(longText.preferredWidth, 55.0f);  // unwrapped width, whatever the box
  EXPECT_FLOAT_EQ(shortText.preferredHeight, 12.0f);
  EXPECT_FLOAT_EQ(longText.preferredHeight, 24.0f);
  EXPECT_EQ(longText.lines.size(), 2u);
}

TEST(TextLayoutTest, AlignmentAndLineSpacingPlaceTheLinesInTheBox) {
  Engine::FixedAdvanceTextRenderer text;
  TextSettings s = Box(100, 100);
  s.alignment = TextAnchor::MiddleCenter;
  TextLayout layout = text.Layout("ab", s);
  // "ab" is 10 px wide and 12 px high, so centring leaves (100 - 10) / 2 = 45 to its left and (100
  // - 12) / 2 = 44 above it.
  EXPECT_FLOAT_EQ(layout.lines[0].x, 45.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].top, 44.0f);
  EXPECT_FLOAT_EQ(layout.runs[0].x, 45.0f);

  s.alignment = TextAnchor::LowerRight;
  s.lineSpacing = 2.0f;
  layout = text.Layout("ab\ncde", s);
  // Line spacing 2 doubles the 12 px line to 24, for two lines. Each line is aligned by its own
  // width: 100 - 10 = 90 and 100 - 15 = 85.
  EXPECT_FLOAT_EQ(layout.preferredHeight, 48.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].x, 90.0f);
  EXPECT_FLOAT_EQ(layout.lines[1].x, 85.0f);
  EXPECT_FLOAT_EQ(layout.lines[1].top - layout.lines[0].top, 24.0f);
}

// "مرحبا Hello عالم": a right-to-left paragraph with a Latin word inside.
const std::string kMixed = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 Hello \xD8\xB9\xD8\xA7\xD9\x84\xD9\x85";
// The same bytes as in kMixed. Searching for them works because a run keeps its text in reading
// order, even when it is shown from right to left.
const std::string kFirstArabicWord = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";
const std::string kLastArabicWord = "\xD8\xB9\xD8\xA7\xD9\x84\xD9\x85";

// The left edge of the run that holds `part`; -1 when none does.
float XOf(const TextLayout& layout, const std::string& part) {
  for (const auto& run : layout.runs) {
    if (run.text.find(part) != std::string::npos) return run.x;
  }
  return -1.0f;
}

TEST(TextLayoutTest, RightToLeftParagraphShowsItsFirstWordOnTheRight) {
  Engine::FixedAdvanceTextRenderer text;
  TextSettings s = Box(0);
  TextLayout layout = text.Layout(kMixed, s);
  // A word that is not found gives -1, which would pass as "further left". Checking the leftmost
  // word first means the two comparisons below also prove that the others were found.
  EXPECT_GE(XOf(layout, kLastArabicWord), 0.0f);
  EXPECT_LT(XOf(layout, kLastArabicWord), XOf(layout, "Hello"));
  EXPECT_LT(XOf(layout, "Hello"), XOf(layout, kFirstArabicWord));

  s.direction = TextDirection::LeftToRight;
  layout = text.Layout(kMixed, s);
  EXPECT_LT(XOf(layout, kFirstArabicWord), XOf(layout, "Hello"));
  EXPECT_LT(XOf(layout, "Hello"), XOf(layout, kLastArabicWord));

  s.direction = TextDirection::Visual;  // already in display order: laid out as given
  layout = text.Layout(kMixed, s);
  EXPECT_EQ(XOf(layout, kFirstArabicWord), 0.0f);
  EXPECT_FALSE(layout.runs[0].rightToLeft);
}

TEST(TextLayoutTest, RightToLeftLinesWrapInReadingOrder) {
  Engine::FixedAdvanceTextRenderer text;
  // Two Arabic words of 5 letters that do not fit on one line together.
  const TextLayout layout = text.Layout(kFirstArabicWord + " " + kFirstArabicWord + "x", Box(40));
  ASSERT_EQ(layout.lines.size(), 2u);
  // Five letters and a space come before the second word. Positions count in reading order, not
  // from the left edge of the screen.
  EXPECT_EQ(layout.lines[1].startCharIdx, 6);
  EXPECT_TRUE(layout.runs[0].rightToLeft);
}

TEST(TextLayoutTest, ToVisualReversesRightToLeftTextAndJoinsArabicLetters) {
  // Hebrew has no joining forms: the code points come out reversed.
  EXPECT_EQ(Engine::BidiText::ToVisual("\xD7\x90\xD7\x91\xD7\x92"), "\xD7\x92\xD7\x91\xD7\x90");
  // Left-to-right text comes back unchanged, and the line break keeps its place.
  EXPECT_EQ(Engine::BidiText::ToVisual("abc\ndef"), "abc\ndef");
  // "سلام": the last letter (meem) comes first, in a presentation form.
  const auto visual = Engine::DecodeUtf8(Engine::BidiText::ToVisual("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"));
  ASSERT_EQ(visual.size(), 4u);
  // U+FEE1 to U+FEE4 are the isolated, final, initial and medial forms of meem. The range accepts
  // whichever form the joining picks, but not the plain letter U+0645.
  EXPECT_GE(visual[0].value, 0xFEE1u);
  EXPECT_LE(visual[0].value, 0xFEE4u);
}

TEST(TextLayoutTest, MalformedUtf8IsLaidOutAsReplacementCharacters) {
  Engine::FixedAdvanceTextRenderer text;
  // 0xFF can never occur in UTF-8, and 0xC3 opens a two-byte character that the text cuts short.
  // Each counts as one character, so the width is 3 * 5 px.
  const TextLayout layout = text.Layout("a\xFF\xC3", Box(0));
  EXPECT_FLOAT_EQ(layout.preferredWidth, 15.0f);
  ASSERT_EQ(layout.lines.size(), 1u);
  // Counts the bytes of the source text, not those of the replacement characters, which would take
  // three bytes each in UTF-8.
  EXPECT_EQ(layout.lines[0].byteLength, 3);
}

}  // namespace
