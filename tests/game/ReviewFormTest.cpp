/*
 * Drives the rating prompt through its real template: opening it, tapping stars and confirming.
 * Opening sets a stored flag that blocks a second opening, so a test that needs the form again has
 * to clear that flag first. Outcomes are read from the form's score, the lit star images, the log
 * and the forms requested through the GameForms hook.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FormTest.h"
#include "engine/ui/Button.h"
#include "framework/setting/SettingComponent.h"
#include "game/lobby/ReviewForm.h"
#include "game/startup/ui/GameForms.h"
#include "support/ContentDir.h"

namespace {

using QZ::Main::ReviewForm;
using QZ::Main::UIFormId;

// The rating prompt from its shipped template and form row.
class ReviewFormTest : public Testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // Binary mode keeps the template's bytes unchanged while it is copied into the content the
    // test loads from.
    std::ifstream in(Testing::ContentDir() / "UI/Lobby/Prefabs/ReviewForm.prefab.json", std::ios::binary);
    ASSERT_TRUE(in);
    content->Write("UI/Lobby/Prefabs/ReviewForm.prefab.json",
                   std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    Table<QZ::Main::QZUIFormInfo>("\t10042\t\tLobby\tReviewForm\tTop\tFalse\tFalse\n");
  }
  ReviewForm* Open() {
    // The result is null when the prompt declines to open, which callers use to tell a skipped
    // opening from a shown one.
    ReviewForm::ShowOnce();
    Settle();
    return Form();
  }
  ReviewForm* Form() const {
    return dynamic_cast<ReviewForm*>(QZ::Main::UIExtension::GetUIForm(ui, UIFormId::ReviewForm));
  }
  static void Click(ReviewForm* form, const std::string& path) {
    form->transform()->Find(path)->gameObject()->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  static void Star(ReviewForm* form, int n) { Click(form, "Main/Content/ReviewStarNode_" + std::to_string(n)); }
  static int LitStars(ReviewForm* form) {
    int lit = 0;
    // Each active image adds one, so a score of 2 must give 1 + 1 + 0 + 0 + 0.
    for (int n = 1; n <= 5; ++n)
      lit += form->transform()->Find("Main/Content/ReviewStarNode_" + std::to_string(n) + "/Image")->gameObject()->activeSelf();
    return lit;
  }
  int ReviewsAsked() const { return logs->Count(Engine::LogType::Log, "gotoReview"); }
};

TEST_F(ReviewFormTest, OpensOncePerInstallWithFiveStars) {
  ReviewForm* form = Open();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(settings->GetBool("ShowReviewKey", false));
  EXPECT_EQ(form->Score(), 5);
  EXPECT_EQ(LitStars(form), 5);
  Click(form, "Main/Title/Btn_Close");
  RunFor(1.0);
  EXPECT_EQ(Form(), nullptr);
  EXPECT_EQ(Open(), nullptr) << "the second opening is skipped";
}

TEST_F(ReviewFormTest, StarsWithinATenthOfASecondTakeOnlyTheFirst) {
  ReviewForm* form = Open();
  ASSERT_NE(form, nullptr);
  Star(form, 2);
  // No time runs between the two taps, so this one is dropped; the same tap counts after 0.15
  // seconds.
  Star(form, 4);
  EXPECT_EQ(form->Score(), 2);
  EXPECT_EQ(LitStars(form), 2);
  RunFor(0.15);
  Star(form, 4);
  EXPECT_EQ(form->Score(), 4);
  EXPECT_EQ(LitStars(form), 4);
}

TEST_F(ReviewFormTest, OnlyFourOrFiveStarsReachTheStoreReview) {
  struct Case {
    int stars;
    bool review;
  } const cases[] = {{4, true}, {3, false}, {1, false}, {5, true}};
  for (const Case& c : cases) {
    settings->SetBool("ShowReviewKey", false);
    std::vector<UIFormId> notices;
    // The previous case's hook writes to a list that ended with that case, so it has to go before
    // a form opens. The new hook is set after the prompt is up and therefore records just what
    // Confirm leads to.
    QZ::Main::GameForms::Instance().opener = nullptr;
    ReviewForm* form = Open();
    ASSERT_NE(form, nullptr) << c.stars;
    QZ::Main::GameForms::Instance().opener = [&](UIFormId id, std::any, QZ::Main::UiFormOpenType) {
      notices.push_back(id);
    };
    // A new prompt already stands at five, so that case confirms without a tap.
    if (c.stars != 5) Star(form, c.stars);
    RunFor(0.15);
    // The log keeps the earlier cases' entries, so a review shows as growth over this count.
    const int asked = ReviewsAsked();
    Click(form, "Main/ButtonArea/Confirm");
    RunFor(1.0);
    EXPECT_EQ(Form(), nullptr) << c.stars;
    EXPECT_EQ(ReviewsAsked() > asked, c.review) << c.stars;
    EXPECT_EQ(notices, c.review ? std::vector<UIFormId>{} : std::vector<UIFormId>{UIFormId::QZConfirmForm}) << c.stars;
  }
}

}  // namespace
