#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/platform/Random.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/lobby/TurntableManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/LuckPlayForm.h"
#include "game/lobby/ui/LuckyForm.h"
#include "game/lobby/ui/TreasureBoxForm.h"
#include "game/lobby/ui/TurntableForm.h"
#include "render/FormShot.h"
#include "render/PixelAssertions.h"

namespace {

using namespace QZ::Main;

// The wheel, the Dezod 7 bet screen and the box store over a dark
// background, looked at in a few known places. Points are given on the
// reference canvas (origin at the centre, y up).
class SideGameShot : public Testing::FormShot {
 protected:
  void SetUp() override {
    FormShot::SetUp();
    if (HasFatalFailure()) return;
    camera_->backgroundColor = Engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
    clock->SetUtcNow(Utc(2026, 5, 4, 10));
  }

  // The pixel at a point of the reference canvas.
  static Engine::Color32 At(const Engine::PixelBuffer& pixels, float x, float y) {
    return pixels.GetPixel(static_cast<int>((x + 540.0f) / 2.0f), static_cast<int>((y + 960.0f) / 2.0f));
  }

  struct Probe {
    const char* name;
    float x, y;
    Engine::Color32 colour;
    int tolerance;
  };
  void Check(const Engine::PixelBuffer& pixels, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) EXPECT_TRUE(Testing::Near(At(pixels, p.x, p.y), p.colour, p.tolerance)) << p.name;
  }
};

// The disc's first slot sits under the pointer; the title bar above, the
// yellow spin button below.
TEST_F(SideGameShot, TheLuckyWheel) {
  ASSERT_NE(device_, nullptr);
  TurntableManager::Instance().NewDayInit(true);
  ASSERT_NE(OpenForm<TurntableForm>(UIFormId::TurntableForm, TurntableFormData{}), nullptr);
  RunFor(1.5, 0.05);
  const Engine::PixelBuffer pixels = Render("TurntableForm.png");
  Check(pixels, {{"orange title bar", -300, 700, {0xF7, 0x95, 0x31, 255}, 40},
                 {"red sector of the first slot near the rim", 0, 120 + 330, {0xD8, 0x26, 0x2E, 255}, 40},
                 {"cream sector of the second slot", -230, 120 + 230, {0xFF, 0xF3, 0xD6, 255}, 40},
                 {"gold hub", 0, 120, {0xF2, 0xB7, 0x05, 255}, 50},
                 {"yellow spin button", -180, -470, {0xF0, 0xA8, 0x18, 255}, 40}});
}

// Three outcome toggles (the first on, in yellow), the stake row and the
// start button.
TEST_F(SideGameShot, TheDezod7BetScreen) {
  ASSERT_NE(device_, nullptr);
  ASSERT_NE(OpenForm<LuckyForm>(UIFormId::LuckyForm), nullptr);
  RunFor(0.6, 0.05);
  const Engine::PixelBuffer pixels = Render("LuckyForm.png");
  Check(pixels, {{"the chosen 2 to 6 toggle", -440, 100, {0xFF, 0xC1, 0x07, 255}, 40},
                 {"the 7 toggle", 120, 100, {0x4F, 0x8F, 0xD8, 255}, 40},
                 {"the stake panel", 0, -190, {0xFF, 0xF3, 0xD6, 255}, 30},
                 {"the yellow start button", 200, -580, {0xF0, 0xA8, 0x18, 255}, 40},
                 {"the purple background", -500, -900, {0x2B, 0x10, 0x55, 255}, 30}});
}

// A stored box on its clock: the chest, the countdown panel and the green
// open button.
TEST_F(SideGameShot, TheBoxStore) {
  ASSERT_NE(device_, nullptr);
  TreasureBoxManager::Instance().AddBox(2);
  ASSERT_NE(OpenForm<TreasureBoxForm>(UIFormId::TreasureBoxForm, false), nullptr);
  RunFor(0.6, 0.05);
  const Engine::PixelBuffer pixels = Render("TreasureBoxForm.png");
  Check(pixels, {{"cream panel", -380, 300, {0xFF, 0xF6, 0xE8, 255}, 30},
                 {"the chest's wood", -120, 60, {0x9C, 0x5B, 0x25, 255}, 50},
                 {"green open button", -150, -330, {0x43, 0xA0, 0x47, 255}, 40}});
}

// A lost roll on 8 to 12: the skeletal dice stop on 2 and 1 over the grey
// loss panel.
TEST_F(SideGameShot, TheDezod7Roll) {
  ASSERT_NE(device_, nullptr);
  LuckyManager::Instance().bigSamll = BigSamll::Big;
  LuckyManager::Instance().luckyData.PlayCount = 1;
  Engine::Random::ForceNext({1, 2});  // the second die's face, then the first's
  ASSERT_NE(OpenForm<LuckPlayForm>(UIFormId::LuckPlayForm, LuckPlayFormData{50}), nullptr);
  RunFor(2.2, 0.05);
  const Engine::PixelBuffer pixels = Render("LuckPlayForm.png");
  Check(pixels, {{"grey loss panel", -300, -280, {0x75, 0x75, 0x75, 255}, 30},
                 {"the red pip of the second die's one", 140, 120, {0xD6, 0x28, 0x28, 255}, 50},
                 {"no middle pip on the first die's two", -140, 120, {0xFA, 0xFA, 0xF5, 255}, 40},
                 {"a corner pip of the first die's two", -140 - 46, 120 + 46, {0x2E, 0x2E, 0x2E, 255}, 60}});
}

}  // namespace
