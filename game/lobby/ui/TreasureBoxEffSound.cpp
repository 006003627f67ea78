/*
 * Registers the animation event "PlaySound" on Awake, so a clip that raises it plays one fixed
 * sound; the event's string is passed along but not used.
 */
#include "game/lobby/ui/TreasureBoxEffSound.h"

#include "engine/world/AnimationEventTable.h"
#include "game/startup/sound/SoundExtension.h"
#include "runtime/config/GameEntryBase.h"

namespace QZ::Main {

void TreasureBoxEffSound::Awake() {
  Engine::RegisterAnimationEvent(this, "PlaySound",
                                 [this](const Engine::AnimationEvent& e) { PlaySound(e.stringParameter); });
}

void TreasureBoxEffSound::PlaySound(const std::string& /*name*/) {
  SoundExtension::PlaySound(GameEntryBase::Sound(), BoxSoundId);
}

}  // namespace QZ::Main
