/*
 * Prepares the screen, language, resource variant and sound before the rest of the startup runs.
 * OnEnter does all the work in one pass through static helpers that share no members and pass
 * results on through the engine components and the stored settings. The language step comes before
 * the variant step, which reads the chosen language back from the localization component. The
 * first update then moves on without testing any result.
 */
#include "game/startup/procedure/ProcedureLaunch.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Application.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"
#include "framework/base/BaseComponent.h"
#include "framework/localization/Language.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/setting/SettingComponent.h"
#include "game/lobby/SettingManager.h"
#include "game/startup/BuiltinDataComponent.h"
#include "game/startup/GameEntry.h"
#include "game/startup/procedure/ProcedureSDKInit.h"
#include "game/startup/sound/SoundExtension.h"
#include "runtime/log/QZDebug.h"
#include "runtime/platform/PlatformComponentBase.h"

namespace QZ::Main {

namespace {

using Framework::Language;

// The camera's orthographic size at scale 1, when the screen has the same proportions as the
// reference.
constexpr float kOrthographicBase = 9.6f;
constexpr const char* kLanguageSetting = "Setting.Language";
constexpr float kDefaultVolume = 0.7f;

bool EditorResourceMode() {
  // Without a base component the answer is false, so the normal language and variant steps run.
  const Framework::BaseComponent* base = GameEntry::Base();
  return base && base->EditorResourceMode();
}

std::string Upper(std::string text) {
  // The unsigned char parameter is needed because toupper is undefined for negative values, which
  // a plain char can hold for non-ASCII bytes.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool Offered(Language language) {
  const auto& list = SettingManager::LanguageFitter;
  return std::find(list.begin(), list.end(), language) != list.end();
}

}  // namespace

// The two ratios are reciprocals, so the larger is at least 1 and the picture is never scaled
// below its reference size. With a reference of 1080 x 1920, a 1080 x 2400 screen gives 0.8 and
// 1.25, so the scale is 1.25; a 1536 x 2048 screen gives about 1.33 by width. All four sizes must
// be above zero.
float ProcedureLaunch::ScreenFitScale(float refWidth, float refHeight, float width, float height) {
  const float byWidth = width / (refWidth * height / refHeight);
  const float byHeight = height / (refHeight * width / refWidth);
  return std::max(byWidth, byHeight);
}

Language ProcedureLaunch::ChooseLanguage(const std::string* stored, const std::string& cultureName) {
  // Simplified Chinese doubles as the mark for "nothing chosen". A missing setting, an unreadable
  // one and a stored Simplified Chinese all go on to the culture name, so this function never
  // returns that language.
  Language taken = Language::ChineseSimplified;
  if (stored) {
    if (const std::optional<Language> parsed = Framework::ParseLanguage(*stored)) taken = *parsed;
  }
  // A stored language that the game does not offer becomes English at once, without a look at the
  // culture name.
  if (taken != Language::ChineseSimplified) return Offered(taken) ? taken : Language::English;
  // The codes are searched anywhere in the upper-case name, and the first match wins, so their
  // order matters. "id-ID" gives Indonesian and "ar-EG" gives Arabic, while "fr-FR" matches
  // nothing and gives English.
  const std::string culture = Upper(cultureName);
  if (culture.find("IN") != std::string::npos) return Language::Japanese;
  if (culture.find("ID") != std::string::npos) return Language::Indonesian;
  if (culture.find("EG") != std::string::npos) return Language::Arabic;
  if (culture.find("PK") != std::string::npos) return Language::Korean;
  return Language::English;
}

void ProcedureLaunch::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  FitScreen();
  if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitBuildInfo();
  InitLanguageSettings();
  InitCurrentVariant();
  QZDebug::Info("Init quality settings complete.");
  InitSoundSettings();
  if (BuiltinDataComponent* builtin = GameEntry::BuiltinData()) builtin->InitDefaultDictionary();
  if (PlatformComponentBase* platform = GameEntry::Platform()) platform->InitSdk(0);
}

void ProcedureLaunch::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  ChangeState<ProcedureSDKInit>(owner);
}

void ProcedureLaunch::FitScreen() {
  const Engine::CanvasScaler* scaler = GameEntry::CanvasScaler();
  // The fallback reference size keeps the scale usable when there is no canvas scaler.
  const Engine::Vector2 reference = scaler ? scaler->referenceResolution : Engine::Vector2{1080.0f, 1920.0f};
  const float scale = ScreenFitScale(reference.x, reference.y, static_cast<float>(Engine::Screen::width()),
                                     static_cast<float>(Engine::Screen::height()));
  // Camera and background take the same scale so that they stay matched: 1.25 gives an
  // orthographic size of 12.
  if (Engine::Camera* camera = GameEntry::MainCamera()) camera->orthographicSize = scale * kOrthographicBase;
  if (Engine::GameObject* background = Engine::GameObject::Find("GameBG")) {
    background->transform()->SetLocalScale({scale, scale, scale});
  }
}

void ProcedureLaunch::InitLanguageSettings() {
  Framework::LocalizationComponent* localization = GameEntry::Localization();
  Framework::SettingComponent* settings = GameEntry::Setting();
  if (!localization || !settings) return;
  // A language picked in the editor wins while editor resources are in use, and the stored setting
  // is left untouched.
  if (EditorResourceMode() && localization->editorLanguage() != Language::Unspecified) return;
  const std::optional<std::string> stored = settings->GetString(kLanguageSetting);
  QZDebug::Log("SystemLanguage1 " + Engine::SystemLanguageName(Engine::Application::systemLanguage()), "FFCC00");
  QZDebug::Log("SystemLanguage2 " + Engine::Locale::cultureName(), "FFCC00");
  const Language chosen = ChooseLanguage(stored ? &*stored : nullptr, Engine::Locale::cultureName());
  localization->SetLanguage(chosen);
  // The result is stored even if it came from the culture name, so the next launch finds it as the
  // stored language.
  settings->SetString(kLanguageSetting, Framework::LanguageName(chosen));
  settings->Save();
  QZDebug::Info("Init language settings complete, current language is '" + Framework::LanguageName(chosen) + "'.");
}

void ProcedureLaunch::InitCurrentVariant() {
  // Editor resource mode leaves the variant unset.
  if (EditorResourceMode()) return;
  Framework::ResourceComponent* resource = GameEntry::Resource();
  const Framework::LocalizationComponent* localization = GameEntry::Localization();
  if (!resource || !localization) return;
  const char* variant = "zh-cn";
  switch (localization->language()) {
    case Language::ChineseTraditional:
      variant = "zh-tw";
      break;
    case Language::English:
      variant = "en-us";
      break;
    case Language::Korean:
      variant = "ko-kr";
      break;
    // Languages without a case of their own, such as Arabic, keep the "zh-cn" variant set above.
    default:
      break;
  }
  resource->SetCurrentVariant(variant);
  QZDebug::Info("Init current variant complete.");
}

void ProcedureLaunch::InitSoundSettings() {
  Framework::SoundComponent* sound = GameEntry::Sound();
  const Framework::SettingComponent* settings = GameEntry::Setting();
  if (!settings) return;
  for (const char* group : {SoundExtension::MusicGroup, SoundExtension::SoundGroup}) {
    const std::string name = group;
    // The keys are built from the group name: a group X reads "Setting.XMuted" and
    // "Setting.XVolume". Code that saves these settings must build the same keys. With nothing
    // stored, a group is not muted and plays at 0.7.
    SoundExtension::Mute(sound, name, settings->GetBool("Setting." + name + "Muted", false));
    SoundExtension::SetVolume(sound, name, settings->GetFloat("Setting." + name + "Volume", kDefaultVolume));
  }
  QZDebug::Info("Init sound settings complete.");
}

}  // namespace QZ::Main
