#pragma once

#include <string>

#include "game/startup/procedure/ProcedureBase.h"

namespace Framework {
enum class Language;
}

namespace QZ::Main {

// The first procedure: fits the screen, reads the built-in build
// information, chooses the language and resource variant, restores the
// sound settings, loads the default dictionary and starts the platform SDK;
// its first update moves on to the SDK-init procedure.
class ProcedureLaunch : public ProcedureBase {
 public:
  bool UseNativeDialog() const override { return true; }

  // The language of a launch: the stored one when the game offers it, else
  // one chosen by the culture name when none is stored.
  static Framework::Language ChooseLanguage(const std::string* stored, const std::string& cultureName);
  // The camera and background scale for the screen against the reference size.
  static float ScreenFitScale(float refWidth, float refHeight, float width, float height);

 protected:
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  static void FitScreen();
  static void InitLanguageSettings();
  static void InitCurrentVariant();
  static void InitSoundSettings();
};

}  // namespace QZ::Main
