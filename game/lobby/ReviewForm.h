#pragma once

#include <any>
#include <array>

#include "engine/core/Object.h"
#include "engine/task/Task.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The store-rating prompt (form 10042): five stars; four or five send the
// player to the store's in-app review, fewer show a thank-you notice.
class ReviewForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(ReviewForm)
  ReviewForm() = default;

  // Settings key, true once the prompt was offered.
  static constexpr const char* ShowReviewKey = "ShowReviewKey";
  static constexpr int StarCount = 5;
  static constexpr float StarClickGap = 0.1f;

  // Opens the prompt once per install: the first call sets the key and
  // opens it; later calls do nothing.
  static void ShowOnce();

  int Score() const { return mScore; }
  void OnStarBtn(int score);
  void OnOkBtn();

 protected:
  ReviewForm(const ReviewForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void RefreshTextUI() override;

 private:
  void RefreshStars();
  Engine::Task ClearClickAfterGap();

  int mScore = StarCount;
  Engine::Ref<Engine::Button> CloseBtn;
  Engine::Ref<Engine::Button> OkBtn;
  Engine::Ref<Engine::Text> OkBtnText;
  Engine::Ref<Engine::Text> Title;
  Engine::Ref<Engine::Text> Text1;
  std::array<Engine::Ref<Engine::GameObject>, StarCount> litStars_;
};

}  // namespace QZ::Main
