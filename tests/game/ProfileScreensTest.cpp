/*
 * Checks the profile screen and its editor: first the plain functions that shorten names, work out
 * win rates and recognise web pictures, then the open forms. The form tests change the player
 * through the editor's controls or the managers, let some frames pass with Step and compare the
 * texts on screen with the stored profile. The profile and its editor share the one PlayerManager
 * record, which is how a change made in the editor reaches the form behind it.
 */
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/lobby/PersonCenterManager.h"
#include "game/lobby/ui/CountryDropDown.h"
#include "game/lobby/ui/DropDowmOverride.h"
#include "game/lobby/ui/HeadItem.h"
#include "game/lobby/ui/PersonCenterEditorForm.h"
#include "game/lobby/ui/PersonCenterForm.h"
#include "LobbyScreenTest.h"

namespace {

using namespace QZ::Main;

// Names of up to ten units stay whole; longer ones are cut at the last full character that fits
// and get three dots. Six emoji are 12 units, so five of them, 10 units, remain.
TEST(NickName, IsCutAfterTenUtf16UnitsWithoutSplittingASurrogatePair) {
  struct Case {
    const char* name;
    const char* shown;
  } const cases[] = {
      {"", ""},
      {"abcdefghij", "abcdefghij"},
      {"abcdefghijk", "abcdefghij..."},
      {"राहुलकुमारसिंह", "राहुलकुमार..."},                    // Devanagari: one unit per character
      {"abcdefgh😀", "abcdefgh😀"},                      // 8 + a pair = 10 units
      {"abcdefghi😀", "abcdefghi..."},                   // the pair would be units 10 and 11
      {"😀😀😀😀😀😀", "😀😀😀😀😀..."},
  };
  for (const Case& c : cases) EXPECT_EQ(PersonCenterManager::SpltNickName(c.name), c.shown) << c.name;
}

// 1 of 8 is 12.5% and shows as 13%, so a half goes up. No plays at all must give 0% without
// dividing by zero.
TEST(WinRate, IsTheRoundedPercentageOfWinsAndZeroWithoutMatches) {
  struct Case {
    int wins, plays;
    const char* text;
  } const cases[] = {{0, 0, "0%"}, {1, 3, "33%"}, {2, 3, "67%"}, {3, 3, "100%"}, {0, 5, "0%"}, {1, 8, "13%"}};
  for (const Case& c : cases) EXPECT_EQ(PersonCenterForm::WinRateText(c.wins, c.plays), c.text) << c.wins << "/" << c.plays;
}

TEST(HeadPicture, OnlyHttpAndHttpsAddressesAreFetched) {
  struct Case {
    const char* url;
    bool web;
  } const cases[] = {{"https://example.com/a.png", true}, {"http://example.com/a.png", true},
                     {"HTTPS://example.com/a.png", true}, {"httpfile:///etc/passwd", false},
                     {"http:/example.com", false},         {"file:///etc/passwd", false},
                     {"Common_HeadAtlas/AvatarHead_1", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(PersonCenterForm::IsWebPicture(c.url), c.web) << c.url;
}

class ProfileScreens : public Testing::LobbyScreenTest {
 protected:
  static const GMUserData& User() { return PlayerManager::Instance().UserData(); }
};

TEST_F(ProfileScreens, TheProfileShowsTheShortNameStatisticsAndProps) {
  PlayerManager::Instance().SetNickName("abcdefghijklmno");
  // Recorded before the form opens, so that the statistics it shows have games to count.
  GameDataManager::Instance().AddGamePlay(1, GameMode::Local, 2);
  GameDataManager::Instance().AddGamePlay(1, GameMode::Local, 2);
  GameDataManager::Instance().AddGamePlay(2, GameMode::Local, 2);
  auto* form = OpenForm<PersonCenterForm>(UIFormId::PersonCenterForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Text(*form, "Main/IdNode/BaseImage/BaseText"), "abcdefghij...");
  EXPECT_EQ(Text(*form, "Main/Bg/Title"), "Profile");
  // The expected texts are built from the manager's own counters, so the test does not depend on
  // how many games were recorded before it.
  const GameData& game = GameDataManager::Instance().GetGameData();
  EXPECT_EQ(Text(*form, "Main/RecordNode/Stage/WinItem_1/value"), std::to_string(game.mGamePlayCount));
  EXPECT_EQ(Text(*form, "Main/RecordNode/Stage/WinItem_2/value"),
            PersonCenterForm::WinRateText(game.mGameWinCount, game.mGamePlayCount));
  EXPECT_EQ(Text(*form, "Main/RecordNode/Stage/WinItem_2/key"), "Win rate");
  EXPECT_EQ(Text(*form, "Main/PropNode/PropItem_1/Count"), "x" + std::to_string(game.mLuckyLudoNum));
  EXPECT_EQ(Text(*form, "Main/RecordNode/Computer/title"), "VS Computer") << "the other blocks keep their texts";
}

// Typing renames the player at once, the profile behind the editor follows
// on every keystroke; choosing another head stores it and re-opening the
// editor shows it chosen.
TEST_F(ProfileScreens, TheEditorStoresNameAndHeadTheMomentTheyChange) {
  auto* profile = OpenForm<PersonCenterForm>(UIFormId::PersonCenterForm);
  ASSERT_NE(profile, nullptr);
  ASSERT_TRUE(TapIn(*profile, "Main/IdNode/Editor"));
  Step(3);
  auto* editor = dynamic_cast<PersonCenterEditorForm*>(UIExtension::GetUIForm(ui, UIFormId::PersonCenterEditorForm));
  ASSERT_NE(editor, nullptr);
  // The grid has one item for each head row; the checks further down reach into it by index.
  ASSERT_EQ(editor->HeadItems().size(), PersonCenterManager::Instance().QZHeadInfos.size());

  auto* input = editor->transform()->Find("Main/NameNode/InputField")->gameObject()->GetComponent<Engine::InputField>();
  input->SetText("Ann");
  // The frames let the typed text reach both the stored name and the profile form, which stays
  // open behind the editor.
  Step(2);
  EXPECT_EQ(User().mName, "Ann");
  EXPECT_EQ(Text(*profile, "Main/IdNode/BaseImage/BaseText"), "Ann");
  input->SetText("Annabel");
  Step(2);
  EXPECT_EQ(Text(*profile, "Main/IdNode/BaseImage/BaseText"), "Annabel");

  // This refers into the editor's own list, so the sprite name is copied into `head` and the item
  // is not touched again once the form closes.
  const Engine::Ref<HeadItem>& third = editor->HeadItems().at(2);
  third->Toggle->SetIsOn(true);
  const std::string head = "Common_HeadAtlas/" + third->HeadInfo->SpriteName;
  // There is no Step before this check: the head is stored within the SetIsOn call itself. The
  // Sure button below therefore has nothing left to save and only closes the editor.
  EXPECT_EQ(User().mIconUrl, head);
  ASSERT_TRUE(TapIn(*editor, "Main/ButtonArea/Sure"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::PersonCenterEditorForm));

  // The head picture is a second way into the editor, next to the Editor button used above.
  ASSERT_TRUE(TapIn(*profile, "Main/HeadNode/Head"));
  Step(3);
  // The earlier pointer belonged to the closed form, so the editor has to be looked up again
  // before it is used.
  editor = dynamic_cast<PersonCenterEditorForm*>(UIExtension::GetUIForm(ui, UIFormId::PersonCenterEditorForm));
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->HeadItems().size(), PersonCenterManager::Instance().QZHeadInfos.size()) << "the grid is built anew";
  // The third head is on and the first is off, so the choice comes from the stored profile and not
  // from a default.
  EXPECT_TRUE(editor->HeadItems().at(2)->Toggle->isOn());
  EXPECT_FALSE(editor->HeadItems().at(0)->Toggle->isOn());
}

// The editor's country choice stores the country of the chosen row and
// shows its flag; a name that matches no row counts as country 1.
TEST_F(ProfileScreens, ChoosingACountryStoresItsRowIdAndShowsItsFlag) {
  auto* editor = OpenForm<PersonCenterEditorForm>(UIFormId::PersonCenterEditorForm);
  ASSERT_NE(editor, nullptr);
  auto* countries = editor->transform()
                        ->Find("Main/ControlNode/CountryDropDown")
                        ->gameObject()
                        ->GetComponent<CountryDropDown>();
  ASSERT_NE(countries, nullptr);
  // The dropdown counts from 0, so value 1 is the second row, whose id is 2. The id is what gets
  // stored, not the position.
  countries->Dropdown->SetValue(1);
  EXPECT_EQ(User().country, 2);
  ASSERT_NE(countries->SelectImage->sprite(), nullptr);
  // Flag sprites are named after the row id, so the name alone tells which flag is shown.
  EXPECT_EQ(countries->SelectImage->sprite()->name(), "2");
  // The log line gives the country before and after the change; the 0 shows that this player had
  // not chosen one yet.
  EXPECT_TRUE(logs->Contains("修改前国家：0，修改后国家：2"));
  EXPECT_EQ(PersonCenterManager::Instance().GetCountryID("Atlantis"), 1);
  EXPECT_EQ(PersonCenterManager::Instance().GetCountryName(3), "United States");
  EXPECT_EQ(PersonCenterManager::Instance().GetCountryName(99), "");
  // Every shipped country row shows its flag.
  const auto& rows = PersonCenterManager::Instance().QZCountryInfos;
  // Without a lower bound an empty table would let the loop below pass without checking a single
  // flag.
  ASSERT_GE(rows.size(), 12u);
  for (size_t i = 0; i < rows.size(); ++i) {
    countries->Dropdown->SetValue(static_cast<int>(i));
    ASSERT_NE(countries->SelectImage->sprite(), nullptr) << rows[i]->CountryName;
    EXPECT_EQ(countries->SelectImage->sprite()->name(), std::to_string(rows[i]->Id())) << rows[i]->CountryName;
  }
}

}  // namespace
