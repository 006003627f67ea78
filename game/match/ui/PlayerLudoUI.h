#pragma once

#include <array>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/ChessTeam.h"

namespace QZ::Main {

// One seat of the match screen, found under its seat root.
struct PlayerLudoUI {
  // Binds the seat's elements below `root` (missing ones stay null).
  explicit PlayerLudoUI(Engine::Transform& root);

  ChessTeam chessTeam = ChessTeam::Blue;
  Engine::Ref<Engine::GameObject> LudoUI;
  Engine::Ref<Engine::Button> Btn_Roll;
  Engine::Ref<Engine::Image> Image_RollResult1;
  Engine::Ref<Engine::Image> Image_RollResult2;
  Engine::Ref<Engine::Image> Image_Turn;
  Engine::Ref<Engine::Image> Image_Head;
  Engine::Ref<Engine::GameObject> EmojiBg;
  Engine::Ref<Engine::Image> EmojiIcon;
  Engine::Timer EmojiTimer;
  Engine::Ref<Engine::Text> Text_Name;
  Engine::Ref<Engine::GameObject> CollectLayout;
  std::array<Engine::Ref<Engine::GameObject>, 4> CollectBoxes;
};

}  // namespace QZ::Main
