/*
 * Keeps the event names as compile-time string constants, giving code that raises or listens for
 * an event one shared spelling; they are plain char pointers, so compare them as text, not by
 * address.
 */
#pragma once

namespace QZ::Hotfix {

// Names of animation events.
struct EventObject {
  static constexpr const char* START = "start";
  static constexpr const char* LOOP_COMPLETE = "loopComplete";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* FADE_IN = "fadeIn";
  static constexpr const char* FADE_IN_COMPLETE = "fadeInComplete";
  static constexpr const char* FADE_OUT = "fadeOut";
  static constexpr const char* FADE_OUT_COMPLETE = "fadeOutComplete";
  static constexpr const char* FRAME_EVENT = "frameEvent";
  static constexpr const char* SOUND_EVENT = "soundEvent";
};

}  // namespace QZ::Hotfix
