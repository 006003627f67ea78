#include "sound_gen/UiSounds.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace SoundGen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Equal-tempered pitch of a MIDI note number (69 = A 440 Hz).
float Note(int midi) { return 440.0f * std::pow(2.0f, (static_cast<float>(midi) - 69.0f) / 12.0f); }

// A plucked, bell-ish tone with a few partials.
Voice Pluck(float frequency, float decay, float brightness = 0.3f) {
  return [=](float t) {
    const float p = kTwoPi * frequency * t;
    return (std::sin(p) + brightness * std::sin(2 * p) + 0.5f * brightness * std::sin(3 * p)) *
           Envelope(t, 0.004f, decay);
  };
}

// Notes one after another, `step` seconds apart.
Samples Phrase(const std::vector<int>& notes, float step, float decay, float tail, float peak = 0.8f) {
  const float length = step * static_cast<float>(notes.size()) + tail;
  Samples out = Silence(length);
  for (size_t i = 0; i < notes.size(); ++i) {
    const float start = step * static_cast<float>(i);
    Add(out, start, length - start, Pluck(Note(notes[i]), decay));
  }
  Finish(out, peak, 0.04f);
  return out;
}

// A short click of a damped tone over a bit of noise.
Samples Click(float frequency, float seconds, uint32_t seed) {
  Samples out = Silence(seconds);
  Add(out, 0, seconds, [frequency, seconds](float t) {
    return std::sin(kTwoPi * frequency * t) * Envelope(t, 0.001f, seconds / 5);
  });
  Add(out, 0, 0.02f, [noise = Noise(seed), filter = LowPass(4000)](float t) mutable {
    return 0.4f * filter(noise.Next()) * Envelope(t, 0.0005f, 0.004f);
  });
  Finish(out, 0.7f, 0.01f);
  return out;
}

// Dice or a cup: a run of knocks of noise and wood, spread over `seconds`.
Samples Rattle(int knocks, float seconds, float pitch, uint32_t seed) {
  Samples out = Silence(seconds);
  Noise spread(seed);
  for (int i = 0; i < knocks; ++i) {
    const float start = seconds * 0.8f * static_cast<float>(i) / static_cast<float>(knocks) +
                        0.01f * (spread.Next() + 1.0f);
    const float f = pitch * (1.0f + 0.15f * spread.Next());
    Add(out, start, 0.06f, [f, noise = Noise(seed + i), filter = LowPass(3000)](float t) mutable {
      return (0.6f * std::sin(kTwoPi * f * t) + 0.5f * filter(noise.Next())) * Envelope(t, 0.0008f, 0.012f);
    });
  }
  Finish(out, 0.8f, 0.02f);
  return out;
}

// Noise through a band sliding from `from` to `to` Hz, swelling and fading.
Samples Whoosh(float from, float to, float seconds, uint32_t seed) {
  Samples out = Silence(seconds);
  Add(out, 0, seconds, [=, noise = Noise(seed), band = BandPass(0.35f)](float t) mutable {
    const float x = t / seconds;
    const float swell = std::sqrt(x) * std::pow(1.0f - x, 1.2f) * 3.0f;
    return band(noise.Next(), from * std::pow(to / from, x)) * swell;
  });
  Finish(out, 0.7f, 0.04f);
  return out;
}

// A settling thud with a ring on top: something comes to rest.
Samples Stop(float pitch, float ring) {
  const float length = 0.45f;
  Samples out = Silence(length);
  Add(out, 0, length, [pitch](float t) { return std::sin(GlidePhase(pitch, pitch * 0.5f, 0.2f, t)) * Envelope(t, 0.002f, 0.05f); });
  Add(out, 0.01f, length - 0.01f, Pluck(ring, 0.12f));
  Finish(out, 0.85f, 0.05f);
  return out;
}

// A looping tune: a bass note and an arpeggio per bar, `bars` bars of four
// beats. The loop point falls on a bar line, so it repeats seamlessly.
Samples Tune(const std::vector<std::vector<int>>& chords, float beat, int repeats) {
  const float bar = 4 * beat;
  const float length = bar * static_cast<float>(chords.size() * repeats);
  Samples out = Silence(length);
  for (int r = 0; r < repeats; ++r) {
    for (size_t c = 0; c < chords.size(); ++c) {
      const float start = bar * static_cast<float>(r * chords.size() + c);
      const std::vector<int>& chord = chords[c];
      Add(out, start, bar, [f = Note(chord[0] - 12)](float t) {
        return 0.8f * std::sin(kTwoPi * f * t) * Envelope(t, 0.01f, 0.6f);
      });
      for (int b = 0; b < 8; ++b) {
        const int note = chord[1 + (b % (chord.size() - 1))] + (b >= 4 ? 12 : 0);
        const float at = start + beat * 0.5f * static_cast<float>(b);
        Add(out, at, std::min(bar, length - at), Pluck(Note(note), 0.15f, 0.2f));
      }
    }
  }
  Finish(out, 0.6f, 0.0f);
  return out;
}

}  // namespace

std::optional<Samples> MakeUiSound(const std::string& name) {
  // Music (the groups' loops).
  if (name == "bgm_lobby") return Tune({{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}, 0.5f, 2);
  if (name == "bgm_match") return Tune({{62, 65, 69, 74}, {58, 62, 65, 70}, {60, 64, 67, 72}, {57, 61, 64, 69}}, 0.4f, 2);
  if (name == "bgm_double_dice") return Tune({{64, 68, 71, 76}, {61, 64, 68, 73}, {57, 61, 64, 69}, {59, 63, 66, 71}}, 0.3f, 2);
  // Interface.
  if (name == "button") return Click(1200, 0.07f, 2);
  if (name == "dialog_pop") return Phrase({79, 86}, 0.05f, 0.08f, 0.15f, 0.7f);
  if (name == "slot_tick") return Click(1800, 0.05f, 15);
  if (name == "multiplier_tick") return Click(1500, 0.05f, 19);
  if (name == "matching_tick") return Click(900, 0.08f, 25);
  // Dice, wheels and boxes.
  if (name == "dice_roll") return Rattle(7, 0.5f, 700, 14);
  if (name == "dice_cup_roll") return Rattle(12, 0.8f, 450, 11);
  if (name == "dice_lucky") return Rattle(7, 0.5f, 1000, 23);
  if (name == "wheel_start") return Whoosh(400, 2400, 0.5f, 13);
  if (name == "wheel_stop") return Stop(220, Note(84));
  if (name == "slot_stop") return Stop(180, Note(79));
  if (name == "multiplier_stop") return Stop(200, Note(88));
  if (name == "box_open") return Phrase({67, 72, 76, 79, 84}, 0.06f, 0.2f, 0.3f);
  if (name == "wheel_upgrade") return Phrase({72, 76, 79, 84, 88}, 0.07f, 0.15f, 0.25f);
  // Rewards and results.
  if (name == "match_win") return Phrase({72, 76, 79, 84, 79, 84}, 0.12f, 0.3f, 0.5f);
  if (name == "match_lose") return Phrase({67, 63, 60, 55}, 0.2f, 0.35f, 0.4f);
  if (name == "lucky_win") return Phrase({76, 79, 84, 88}, 0.09f, 0.25f, 0.4f);
  if (name == "lucky_lose") return Phrase({64, 60, 55}, 0.18f, 0.3f, 0.3f);
  if (name == "reward_receive") return Phrase({79, 84, 88, 91}, 0.07f, 0.2f, 0.35f);
  if (name == "prop_get") return Phrase({74, 81, 86}, 0.08f, 0.18f, 0.3f);
  if (name == "progress_boost") return Phrase({60, 64, 67, 72, 76, 79}, 0.04f, 0.12f, 0.25f);
  if (name == "coin_fly") return Whoosh(800, 3000, 0.4f, 6);
  if (name == "redpacket_fly") return Whoosh(600, 2500, 0.45f, 33);
  if (name == "matching_found") return Phrase({72, 79}, 0.1f, 0.25f, 0.3f);
  if (name == "team_finish") return Phrase({67, 72, 76, 79, 84}, 0.1f, 0.3f, 0.5f);
  // Match events.
  if (name == "shield") return Whoosh(300, 1500, 0.35f, 22);
  if (name == "star") return Phrase({88, 91}, 0.05f, 0.15f, 0.2f, 0.6f);
  if (name == "piece_capture") return Phrase({55, 50, 43}, 0.08f, 0.15f, 0.2f, 0.9f);
  // Red packet taps climb a scale, one step per tap.
  static const std::map<std::string, int> taps = {{"redpacket_tap_1", 72}, {"redpacket_tap_2", 74},
                                                  {"redpacket_tap_3", 76}, {"redpacket_tap_4", 77},
                                                  {"redpacket_tap_5", 79}, {"redpacket_tap_6", 81}};
  if (const auto tap = taps.find(name); tap != taps.end()) return Phrase({tap->second}, 0.0f, 0.12f, 0.25f, 0.7f);
  return std::nullopt;
}

}  // namespace SoundGen
