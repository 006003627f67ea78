#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Material;
class Sprite;
class Text;
}  // namespace Engine

namespace QZ::Main {

// One head slot of the matching screen.
struct HeadUIData {
  Engine::Ref<Engine::Image> Image_Head;
  Engine::Ref<Engine::Text> Text_Name;
  Engine::Material* HeadMaterial = nullptr;  // the slot's own copy of the strip material
};

// Makes a staked match look as if opponents were being found: each
// opponent slot scrolls a strip of heads until, one after the other, it
// shows a name drawn before the screen opened and a head drawn here. When
// the last is found the match starts (StartGame); a second later the screen
// closes, which tells the match screen to play the pot opening.
class MatchingForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(MatchingForm)
  MatchingForm() = default;

  static constexpr float MatchTime = 45.0f;
  static constexpr float MinFindTime = 1.0f;
  static constexpr float MaxFindTime = 1.6666666f;
  static constexpr float TickTime = 0.1f;
  static constexpr float DotTime = 0.3f;
  static constexpr int MaxDots = 6;
  static constexpr float StripHeightScale = 10.0f;

  void ReSetHeadUI();
  bool IsMatching() const { return isMatch; }
  bool IsLoading() const { return isLoading; }
  const std::vector<HeadUIData>& EnemyHeads() const { return EnemyHeadUIs; }

  // Template assets.
  std::vector<Engine::Sprite*> HeadList;
  Engine::Sprite* HeadRollSprite = nullptr;
  Engine::Material* HeadMaterial = nullptr;

 protected:
  MatchingForm(const MatchingForm& other)
      : MyVQXUGuiForm(other), HeadList(other.HeadList), HeadRollSprite(other.HeadRollSprite),
        HeadMaterial(other.HeadMaterial) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void MatchingAnim();
  void WatingTextAnim();
  void OnSlotFound(size_t slot);
  void StopTimers();

  Engine::Ref<Engine::GameObject> Node_2PMatching;
  Engine::Ref<Engine::GameObject> Node_4PMatching;
  Engine::Ref<Engine::Text> CountDownText;
  Engine::Ref<Engine::Text> Wating;
  HeadUIData PlayerHeadUI;
  std::vector<HeadUIData> EnemyHeadUIs;
  std::vector<std::unique_ptr<Engine::Material>> materials_;
  Engine::Timer MatchCountDownTimer;
  std::vector<Engine::Timer> slotTimers_;
  Engine::Timer startTimer_;
  Engine::Timer closeTimer_;
  Engine::Timer textTimer_;
  bool isMatch = true;
  bool isLoading = true;
  std::string textWord_;
  std::string textBuffer_;
  int textCount_ = 0;
};

}  // namespace QZ::Main
