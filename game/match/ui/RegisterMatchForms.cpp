/*
 * Describes the match screens to the component registry, so that templates can refer to them by
 * name. For each form it ties template values to public members and states which child paths, and
 * on them which components, the template must contain. The strings form a contract with the
 * templates, and for the forms that look up the same paths in OnInit, also with that code:
 * renaming a node means changing both. Simple members are bound directly, while the emoji list has
 * its own parser.
 */
#include "game/match/ui/RegisterMatchForms.h"

#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "game/match/ui/ChessFinishRewardForm.h"
#include "game/match/ui/GameForm.h"
#include "game/match/ui/MatchingForm.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/match/ui/ResultForm.h"
#include "game/match/ui/TeamSelectForm.h"
#include "game/match/ui/VictoryTipsForm.h"

namespace QZ::Main {

void RegisterMatchForms(Engine::ComponentRegistry& registry) {
  // A path given without a component name asks for the node alone, as with the hand and the bet
  // positions. Of the seats under PlayersLudos, only Player_0 is spelled out.
  registry.Register<GameForm>("GameForm")
      .Field("RollSprites", &GameForm::RollSprites)
      .Field("RollAnimSprites", &GameForm::RollAnimSprites)
      .Field("LuckyRollAnimSprites", &GameForm::LuckyRollAnimSprites)
      .Field("LuckyRollSprites", &GameForm::LuckyRollSprites)
      .Field("EmojiItem", &GameForm::EmojiItem)
      .Requires("Content/PlayersLudos/Player_0/Btn_Roll", "Button")
      .Requires("Content/PlayersLudos/Player_0/Btn_Roll/Image_RollResult1", "Image")
      .Requires("Content/PlayersLudos/Player_0/Image_HeadBG/Image_Turn", "Image")
      .Requires("Content/PlayersLudos/Player_0/Image_HeadBG/Text_Name", "Text")
      .Requires("Content/PlayersLudos/Player_0/Btn_LuckyLudo", "Button")
      .Requires("Content/EventTrigger", "EventTrigger")
      .Requires("Content/Hand")
      .Requires("Content/DoubleDiceLayout/Btn_Dice1", "Button")
      .Requires("Content/DoubleDiceLayout/Btn_Dice2", "Button")
      .Requires("Content/Btn_Shield", "Button")
      .Requires("Content/BottomBtns/Btn_Emoji", "Button")
      .Requires("Content/EmojiList/Viewport/Content")
      .Requires("Content/BetBg/Text_BetNum", "Text")
      .Requires("Content/BetLeftTopPos")
      .Requires("Content/BetCenterPos")
      .Requires("Tools/AutoNode/Btn_DisAuto", "Button")
      .Custom("EmojiDatas", [](GameForm& form, const Engine::TemplateJson& j, Engine::FieldContext& ctx) {
        // [{"emojiType": n, "sprite": "Atlas/Sprite"}, ...]
        if (!j.is_array()) return ctx.Fail("expected a list of emoji entries");
        // Entries are collected in a local list and handed over at the end, so a bad one leaves
        // the form's EmojiDatas as it was. If the third of three entries lacks its sprite, none of
        // the three is stored. An empty array is valid and empties the list.
        std::vector<EmojiData> entries;
        for (const Engine::TemplateJson& item : j) {
          EmojiData entry;
          // Both keys are checked first because the lookups below assume an object that holds
          // them. The object test must come before the key tests.
          if (!item.is_object() || !item.contains("emojiType") || !item.contains("sprite"))
            return ctx.Fail("an emoji entry needs emojiType and sprite");
          // ReadField gets the context itself, so a failed read is passed on as false without
          // another ctx.Fail.
          if (!Engine::ReadField(item["emojiType"], ctx, entry.emojiType)) return false;
          if (!Engine::ReadField(item["sprite"], ctx, entry.sprite)) return false;
          entries.push_back(entry);
        }
        form.EmojiDatas = std::move(entries);
        return true;
      });
  registry.Register<ResultForm>("ResultForm")
      .Requires("Content/Title/Congratulations", "Text")
      .Requires("Content/BG/DataNode/RankingNode/Text_Ranking", "Text")
      .Requires("Content/BG/DataNode/KillNode/Text_KillReward", "Text")
      .Requires("Content/BG/TotalNode/Text_TotalReward", "Text")
      .Requires("Content/Btn_AdReward", "Button")
      .Requires("Content/Btn_Home", "Button");
  registry.Register<TeamSelectForm>("TeamSelectForm")
      .Field("inputField", &TeamSelectForm::inputField)
      .Requires("Content/BG/SelectTeam/SelectBlue/Select")
      .Requires("Content/BG/SelectPlayer/2P/Image")
      .Requires("Content/BG/SelectBet/Low/Text_Money", "Text")
      .Requires("Content/BG/Btn_Start", "Button")
      .Requires("Content/BG/Btn_Matching", "Button")
      .Requires("Content/Title/Btn_Close", "Button");
  // The three fields are the same members that MatchingForm's copy constructor carries over. A new
  // template asset has to be added in both places, or clones would lack it. Both EnemysNode paths
  // are required because the form picks its layout at run time from the player count.
  registry.Register<MatchingForm>("MatchingForm")
      .Field("HeadList", &MatchingForm::HeadList)
      .Field("HeadRollSprite", &MatchingForm::HeadRollSprite)
      .Field("HeadMaterial", &MatchingForm::HeadMaterial)
      .Requires("Content/MatchingNode/2PMatchingNode/EnemysNode")
      .Requires("Content/MatchingNode/4PMatchingNode/EnemysNode")
      .Requires("Content/MatchingNode/CountDownBG/Text", "Text")
      .Requires("Content/MatchingNode/Wating", "Text");
  registry.Register<ChessFinishRewardForm>("ChessFinishRewardForm")
      .Field("RollTexture", &ChessFinishRewardForm::RollTexture)
      .Field("RollMaterial", &ChessFinishRewardForm::RollMaterial)
      .Requires("Content/BG/MoneyNode/Text_Reward", "Text")
      .Requires("Content/Title/Btn_Close", "Button")
      .Requires("Content/RollBG/RollImg", "Image")
      .Requires("Content/Btn_AdGet", "Button")
      .Requires("Content/Btn_AdGet/AdIcon")
      .Requires("ButtonArea");
  registry.Register<VictoryTipsForm>("VictoryTipsForm")
      .Requires("Content/BG/IntroNode/Image/Text_Victory", "Text")
      .Requires("Content/BG/Btn_Close", "Button");
  registry.Register<UseLuckyDiceForm>("UseLuckyDiceForm")
      .Requires("Content/Btn_Yes", "Button")
      .Requires("Content/Btn_Yes/AdIcon")
      .Requires("Content/Btn_No", "Button");
  // No fields are bound: the form has no template assets, and its copy constructor copies just the
  // base. The listed paths are a part of what OnInit looks up; the code there tests the remaining
  // elements for null before using them.
  registry.Register<PlayerInfoForm>("PlayerInfoForm")
      .Requires("Content/Top1/PersonalCenterLayer/HeadBG/Mask/Image", "Image")
      .Requires("Content/Top1/PersonalCenterLayer/LevelBG/Text_Level", "Text")
      .Requires("Content/Top2/Btn_ExitGame", "Button")
      .Requires("Content/HBLayer/Bg/CoinTxt", "Text")
      .Requires("Content/HBLayer/Bg/CoinHitTxt", "Text")
      .Requires("Content/GameHBPos")
      .Requires("Content/HomeHBPos");
}

}  // namespace QZ::Main
