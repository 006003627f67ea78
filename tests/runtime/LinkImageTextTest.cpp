/*
 * Checks how a label turns link and picture tags into visible text, click areas and child images.
 * Each test builds a label on a new canvas, sets the tagged text, calls UpdateGeometry to lay it
 * out and then reads the link boxes or clicks on them. A click reaches the fixture's clicked list
 * through the label's href event, so the list shows which links fired and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/UiFixture.h"
#include "runtime/ui/LinkImageText.h"

namespace {

using Engine::Vector2;

class LinkImageTextTest : public UiTesting::UiTest {
 protected:
  // A label 400 wide at the screen's centre, font size 20: headless
  // characters are 10 wide and lines 24 high.
  QZ::LinkImageText* MakeLabel(float width) {
    Engine::Canvas* canvas = MakeCanvas("C");
    auto* rect = MakeRect("Label", canvas->transform(), {0, 0}, {width, 200});
    auto* label = rect->gameObject()->AddComponent<QZ::LinkImageText>();
    label->SetFontSize(20);
    label->onHrefClick().AddListener([this](const std::string& name) { clicked.push_back(name); });
    return label;
  }
  // The screen point at the centre of a box given in the label's local units.
  static Vector2 ScreenOf(const Engine::Rect& box) { return Screen({box.x + box.width / 2, box.y + box.height / 2}); }

  std::vector<std::string> clicked;
};

TEST_F(LinkImageTextTest, LinkTextShowsInPlaceAndAClickOnItRaisesItsTarget) {
  QZ::LinkImageText* label = MakeLabel(400);
  label->SetText("Go <a href=shop>buy now</a>!");
  EXPECT_EQ(label->text(), "Go buy now!");
  ASSERT_EQ(label->hrefInfos().size(), 1u);
  const auto& info = label->hrefInfos()[0];
  // Link positions count vertices, four to a character: "buy now" covers characters 3 to 9, so it
  // starts at 3 * 4 = 12 and ends on its last vertex, 9 * 4 + 3 = 39.
  EXPECT_EQ(info.startIndex, 12);
  EXPECT_EQ(info.endIndex, 39);
  EXPECT_EQ(info.name, "shop");

  label->UpdateGeometry();
  ASSERT_EQ(label->hrefInfos()[0].boxes.size(), 1u);
  const Engine::Rect box = label->hrefInfos()[0].boxes[0];
  EXPECT_FLOAT_EQ(box.width, 70.0f) << "seven characters";
  EXPECT_FLOAT_EQ(box.x, -200.0f + 30.0f) << "after \"Go \"";

  Click(ScreenOf(box));
  // x = -195 lies within the first ten-wide character, left of the link box, so this click must
  // add nothing.
  Click(Screen({-195, box.y + box.height / 2}));  // on "G"
  EXPECT_EQ(clicked, (std::vector<std::string>{"shop"}));
}

TEST_F(LinkImageTextTest, AWrappedLinkHasABoxPerLineAndEitherRaisesIt) {
  QZ::LinkImageText* label = MakeLabel(100);  // ten characters a line
  // The visible text has 19 characters, so at ten a line it needs two lines and the link is split
  // between them.
  label->SetText("Read <a href=rules>the full rules</a>");
  label->UpdateGeometry();
  const auto boxes = label->hrefInfos()[0].boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_LT(boxes[1].y, boxes[0].y) << "the second box is a line lower";
  Click(ScreenOf(boxes[0]));
  Click(ScreenOf(boxes[1]));
  EXPECT_EQ(clicked, (std::vector<std::string>{"rules", "rules"}));
}

TEST_F(LinkImageTextTest, PicturesTakeOneCharacterAndGetPooledImages) {
  Engine::Texture texture(8, 8);
  auto coin = Engine::Sprite::Create(&texture, {0, 0, 8, 8}, {0.5f, 0.5f});
  coin->SetName("coin");
  QZ::LinkImageText* label = MakeLabel(400);
  std::vector<std::string> loaded;
  label->funLoadSprite = [&](const std::string& name) {
    loaded.push_back(name);
    return coin.get();
  };
  label->SetText("Win <quad name=coin size=20 width=1 /> now <a href=go>go</a>");
  EXPECT_EQ(label->GetOutputText(), "Win <quad name=coin size=20 width=1 /> now go");
  // The vertex index still counts the whole picture tag: 4 characters of "Win ", 34 of the tag and
  // 5 of " now " make 43.
  EXPECT_EQ(label->hrefInfos()[0].startIndex, 4 * 43);
  EXPECT_EQ(loaded, (std::vector<std::string>{"coin"}));
  label->UpdateGeometry();

  auto* image = label->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->enabled());
  // The picture stands where the fifth character is: x from -200 + 40.
  EXPECT_FLOAT_EQ(image->transform()->localPosition().x, -200.0f + 40.0f + 10.0f);
  // The link after the picture is measured as one character for the picture.
  EXPECT_FLOAT_EQ(label->hrefInfos()[0].boxes[0].x, -200.0f + 10.0f * 10);

  label->SetText("no pictures");
  EXPECT_FALSE(image->enabled()) << "pooled images beyond the pictures are switched off";
  EXPECT_EQ(label->transform()->childCount(), 1);
}

}  // namespace
