#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace QZ::Main {

// On the box animation: its open clip calls PlaySound, which plays the box
// sound whatever name it is given.
class TreasureBoxEffSound : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(TreasureBoxEffSound)
  TreasureBoxEffSound() = default;

  static constexpr int BoxSoundId = 17;

  void PlaySound(const std::string& name);

 protected:
  TreasureBoxEffSound(const TreasureBoxEffSound& other) = default;
  void Awake() override;
};

}  // namespace QZ::Main
