#pragma once

#include <array>

#include "framework/localization/Language.h"

namespace QZ::Main {

// The language settings of the game.
class SettingManager {
 public:
  // The languages the game offers, in this order; the Japanese slot carries
  // Hindi and the Korean slot Urdu.
  static constexpr std::array<Framework::Language, 5> LanguageFitter{
      Framework::Language::English, Framework::Language::Japanese, Framework::Language::Indonesian,
      Framework::Language::Korean, Framework::Language::Arabic};
};

}  // namespace QZ::Main
