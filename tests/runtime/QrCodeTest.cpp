/*
 * Checks that a text becomes a QR picture of exactly the asked width and height, both as a texture
 * and as raw pixels, and that encoding is repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "runtime/ui/UIUtils.h"

namespace {

// QR codes: dark modules on white at the asked size; none for a text
// shorter than two characters.
TEST(QrCodeTest, CreateQrDrawsTheCodeAtTheAskedSize) {
  EXPECT_EQ(QZ::UIUtils::CreateQr("h", 64, 64), nullptr);
  const std::unique_ptr<Engine::Texture> texture = QZ::UIUtils::CreateQr("https://example.com/invite", 120, 100);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 120);
  EXPECT_EQ(texture->height(), 100);
  const std::vector<Engine::Color32> pixels = QZ::UIUtils::QrEncode("https://example.com/invite", 120, 100);
  ASSERT_EQ(pixels.size(), 120u * 100u);
  size_t dark = 0;
  for (const Engine::Color32& p : pixels) dark += p.r == 0 ? 1 : 0;
  // For 12000 pixels the dark count must lie between 2400 and 9600, which rules out a blank or
  // solid picture without fixing the exact pattern.
  EXPECT_GT(dark, pixels.size() / 5);
  EXPECT_LT(dark, pixels.size() * 4 / 5);
  EXPECT_EQ(pixels.front().r, 255) << "the quiet border is white";
  EXPECT_EQ(pixels, QZ::UIUtils::QrEncode("https://example.com/invite", 120, 100)) << "the same text, the same code";
}

}  // namespace
