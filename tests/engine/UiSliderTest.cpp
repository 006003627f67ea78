/*
 * Checks that a slider's value, its fill and its handle agree, whether the value comes from code
 * or from the pointer. SetUp gives it a range ending at 10 and records each notified value; the
 * tests read the visuals through the anchors the slider sets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace {

using ::testing::ElementsAre;

// A 400-wide slider at the screen centre with a fill and a handle area.
class UiSlider : public UiTesting::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Image* back = MakeImage("Slider", MakeCanvas("C")->transform(), {0, 0}, {400, 40});
    slider = back->gameObject()->AddComponent<Engine::Slider>();
    Engine::RectTransform* fillArea = MakeRect("Fill Area", back->transform(), {0, 0}, {400, 40});
    fill = MakeImage("Fill", fillArea, {0, 0}, {0, 0})->rectTransform();
    Engine::RectTransform* handleArea = MakeRect("Handle Slide Area", back->transform(), {0, 0}, {400, 40});
    handle = MakeImage("Handle", handleArea, {0, 0}, {20, 40})->rectTransform();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    // Set before the listener is added, so setup leaves nothing in values.
    slider->SetMaxValue(10.0f);
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
  }

  Engine::Slider* slider = nullptr;
  Engine::RectTransform* fill = nullptr;
  Engine::RectTransform* handle = nullptr;
  std::vector<float> values;
};

TEST_F(UiSlider, ValueIsClampedRoundedAndShown) {
  slider->SetWholeNumbers(true);
  slider->SetValue(3.4f);
  slider->SetValue(99.0f);
  slider->SetValueWithoutNotify(5.0f);
  // 3.4 rounds to 3 and 99 is clamped to 10. The silent 5 is not recorded, yet it still moves the
  // fill and the handle.
  EXPECT_THAT(values, ElementsAre(3.0f, 10.0f));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
  EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.5f);
}

TEST_F(UiSlider, PressAndDragSetTheValueWithoutAThreshold) {
  Down(Screen({-100, 0}));  // a quarter along
  // The track runs from -200 to 200, so (-100 + 200) / 400 = 0.25 of 10.
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  Move(Screen({100, 0}));   // a small move already drags
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  Up(Screen({100, 0}));
  slider->SetDirection(Engine::Slider::Direction::RightToLeft);
  Click(Screen({-100, 0}));
  // Counted from the right, x = -100 is three quarters along. The fill now grows from the right
  // edge, so its left anchor is 1 - 0.75.
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.25f);
}

}  // namespace
