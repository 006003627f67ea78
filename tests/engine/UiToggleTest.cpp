/*
 * Checks that toggles in one group keep at most one of them on, and which notifications that
 * produces. SetUp makes three toggles, A, B and C, with A on, and logs each change as a name
 * followed by + or -. The tests then click, set values silently or deactivate a member, and
 * compare the log and the group's own view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using Engine::Toggle;
using ::testing::ElementsAre;

class UiToggle : public UiTesting::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Engine::Canvas* canvas = MakeCanvas("C");
    group = canvas->gameObject()->AddComponent<Engine::ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const std::string name(1, static_cast<char>('A' + i));
      // Centres at -300, 0 and 300 with a width of 200 leave gaps of 100, so a click hits one
      // toggle only.
      Engine::Image* box = MakeImage(name, canvas->transform(), {-300.0f + 300.0f * i, 0}, {200, 200});
      Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
      toggle->SetGraphic(MakeImage(name + "Check", box->transform(), {0, 0}, {50, 50}));
      // Set before the listener exists and without notifying, so the log starts empty.
      toggle->SetIsOnWithoutNotify(i == 0);
      toggle->SetGroup(group);
      // The name is captured by value because the loop's string is gone when the listener runs.
      toggle->onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? "+" : "-")); });
      toggles.push_back(toggle);
    }
  }
  // Must use the same positions as SetUp.
  void ClickToggle(int i) { Click(Screen({-300.0f + 300.0f * i, 0})); }

  Engine::ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<std::string> log;
};

TEST_F(UiToggle, TurningOneOnTurnsTheOthersOff) {
  ClickToggle(1);
  // The old toggle reports off before the new one reports on.
  EXPECT_THAT(log, ElementsAre("A-", "B+"));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
  // The check mark shows only on the toggle that is on.
  EXPECT_EQ(toggles[0]->graphic()->tintColor().a, 0.0f);
  EXPECT_EQ(toggles[1]->graphic()->tintColor().a, 1.0f);
}

TEST_F(UiToggle, TheOnlyOneOnStaysOnUnlessSwitchOffIsAllowed) {
  // The click is refused by the group; listeners hear the value it keeps.
  ClickToggle(0);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_THAT(log, ElementsAre("A+"));

  log.clear();
  group->allowSwitchOff = true;
  ClickToggle(0);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_THAT(log, ElementsAre("A-"));
}

TEST_F(UiToggle, SilentSetStillKeepsTheGroupConsistent) {
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  // A is turned off by the group, and it too stays silent.
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));

  // Passing false keeps the listeners quiet. This can empty the group even though switching off by
  // click is not allowed here.
  group->SetAllTogglesOff(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_TRUE(log.empty());
}

TEST_F(UiToggle, DisabledMemberLeavesTheGroup) {
  toggles[1]->gameObject()->SetActive(false);
  // Deactivating removes the toggle from the group's list but does not lose the link, so it
  // rejoins when activated again.
  EXPECT_EQ(group->toggles().size(), 2u);
  toggles[1]->gameObject()->SetActive(true);
  EXPECT_EQ(group->toggles().size(), 3u);
  EXPECT_EQ(toggles[1]->group(), group);
}

}  // namespace
