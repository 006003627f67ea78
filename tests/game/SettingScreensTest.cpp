/*
 * Opens the settings and language screens as live forms, taps their controls and checks what ends
 * up stored, shown, muted or logged. The slot table kSlots supplies the expected values: one test
 * holds it against the game's list of offered languages, another walks through it switching
 * language at each entry. The fixture's helpers open the settings form and pick a language there,
 * but leave the tap on Confirm to the test. Loading a dictionary and telling the forms both take
 * time, so the tests step frames or run the clock between an action and its checks.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/ui/Toggle.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundGroup.h"
#include "framework/localization/LocalizationComponent.h"
#include "game/lobby/SettingManager.h"
#include "game/lobby/ui/DropDowmOverride.h"
#include "game/lobby/ui/LanauageItemDropDown.h"
#include "game/lobby/ui/LanauageItemToggle.h"
#include "game/lobby/ui/LanauageSelectForm.h"
#include "game/lobby/ui/SettingForm.h"
#include "game/lobby/ui/ToggleItem.h"
#include "game/startup/localization/LocalizationManager.h"
#include "runtime/config/QZConfigComponent.h"
#include "LobbyScreenTest.h"

namespace {

using namespace QZ::Main;
using Framework::Language;

constexpr const char* kTitle = "Content/Bg/TitleBg/Title";

// The slots the game stores and loads for its five languages.
struct Slot {
  // Names the slot, which need not match the language of the texts: the Japanese slot carries
  // Hindi and the Korean slot Urdu.
  Language language;
  const char* stored;
  // Kept in plain, unshaped form. The settings form is expected to show it after
  // LocalizationManager::FixString, while the dropdown lists it as it stands here.
  const char* display;
  // Also tells whether shaping must change the text: the switching test wants the shown title to
  // differ from the plain one exactly when this is true.
  bool rightToLeft;
  const char* settingsTitle;  // "Setting.Title" of its dictionary
};
// The order counts. LanguageSlots compares entry by entry with SettingManager::LanguageFitter, and
// the switching test takes entry 0 as the language it starts in.
const Slot kSlots[] = {
    {Language::English, "English", "English", false, "Settings"},
    {Language::Japanese, "Japanese", "हिंदी", false, "सेटिंग्स"},
    {Language::Indonesian, "Indonesian", "INDONESIA", false, "Pengaturan"},
    {Language::Korean, "Korean", "اردو", true, "ترتیبات"},
    {Language::Arabic, "Arabic", "العربية", true, "الإعدادات"},
};

TEST(LanguageSlots, FiveOfferedSlotsWithHindiInTheJapaneseAndUrduInTheKoreanSlot) {
  const auto& offered = SettingManager::LanguageFitter;
  // Stops here on a different size, because the loop below uses the same index for both lists.
  ASSERT_EQ(offered.size(), std::size(kSlots));
  for (size_t i = 0; i < offered.size(); ++i) {
    const Slot& slot = kSlots[i];
    EXPECT_EQ(offered[i], slot.language) << "list order";
    EXPECT_EQ(Framework::LanguageName(slot.language), slot.stored);
    EXPECT_FALSE(SettingManager::IsFilter(slot.language)) << slot.stored;
    EXPECT_EQ(LocalizationManager::GetIsRightToLeft(slot.language), slot.rightToLeft) << slot.stored;
  }
  // The two Chinese languages exist as enum values but are filtered out, so they must not appear
  // among the offered slots.
  EXPECT_TRUE(SettingManager::IsFilter(Language::ChineseSimplified));
  EXPECT_TRUE(SettingManager::IsFilter(Language::ChineseTraditional));
}

// Adds the steps that the settings tests share; forms, taps, time and the log come from the base
// fixture.
class SettingScreens : public Testing::LobbyScreenTest {
 protected:
  static Framework::LocalizationComponent& Localization() { return *QZ::GameEntryBase::Localization(); }
  SettingForm* OpenSettings() { return OpenForm<SettingForm>(UIFormId::SettingForm); }
  // Chooses `language` on the language screen opened from the settings.
  LanauageSelectForm* Choose(SettingForm& settings, Language language) {
    // The toggle is clicked directly only if the tap on its label did not land. The fallback
    // returns true in every case, so a language screen that stayed shut shows up as the null
    // result below.
    EXPECT_TRUE(TapIn(settings, "Content/LanauageItemToggle/Text") || ToggleItemTap(settings));
    Step(3);
    auto* select = dynamic_cast<LanauageSelectForm*>(UIExtension::GetUIForm(ui, UIFormId::LanauageSelectForm));
    if (select == nullptr) return nullptr;
    for (const auto& item : select->Items()) {
      // This only marks the choice; the caller still has to tap Confirm for the switch to happen.
      // If no item carries the language, the form is returned with its selection as it was.
      if (item->CurLanguage == language) item->languageToggle->SetIsOn(true);
    }
    return select;
  }
  static bool ToggleItemTap(SettingForm& settings) {
    // Needs the node and its Toggle to exist, since each step of this chain is dereferenced. The
    // click goes straight to the component rather than to a point on the screen.
    auto* item = settings.transform()->Find("Content/LanauageItemToggle")->gameObject()->GetComponent<Engine::Toggle>();
    Engine::PointerEventData data = Pointer({});
    item->OnPointerClick(data);
    return true;
  }
  static std::string Shown(const ToggleItem& item) { return item.IsOpen() ? "on" : "off"; }
};

// Choosing a language stores its slot name, keeps the old texts while the
// new dictionary loads, then swaps them and tells the open forms 0.4 s
// later; each of the five languages switches so, the right-to-left ones
// shaped.
TEST_F(SettingScreens, EachLanguageSwitchesAtRunTimeKeepingTheOldTextsUntilItsDictionaryHasLoaded) {
  SettingForm* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  ASSERT_EQ(Text(*settings, kTitle), "Settings");
  const Slot* previous = &kSlots[0];
  // English comes last so that each pass is a real change: starting with it would confirm the
  // language already in use, which only closes the screen. Ending on it also covers the way back
  // from a right-to-left language.
  for (const Slot& slot : {kSlots[1], kSlots[2], kSlots[3], kSlots[4], kSlots[0]}) {
    SCOPED_TRACE(slot.stored);
    LanauageSelectForm* select = Choose(*settings, slot.language);
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(TapIn(*select, "Main/ButtonArea/Confirm"));
    EXPECT_EQ(Setting(SettingManager::LanguageKey), slot.stored);
    // The language changes at once while the texts lag behind. In the first pass language()
    // already answers Japanese, yet "Setting.Title" still gives "Settings".
    EXPECT_EQ(Localization().language(), slot.language);
    EXPECT_EQ(Localization().GetString("Setting.Title"), previous->settingsTitle) << "old texts until it has loaded";
    Step(2);
    EXPECT_EQ(Localization().GetString("Setting.Title"), slot.settingsTitle) << "the dictionary of the slot's folder";
    // The open form still shows the old title, shaped for the old language. When going from Korean
    // to Arabic, for example, that is the shaped Urdu title although the Arabic dictionary is
    // already loaded.
    EXPECT_EQ(Text(*settings, kTitle), LocalizationManager::FixString(previous->settingsTitle, previous->language))
        << "forms are told 0.4 s later";
    // The extra 0.1 s carries the clock past the delay, so the check does not fall right on its
    // edge.
    RunFor(SettingManager::ChangeNoticeDelay + 0.1);
    EXPECT_EQ(Text(*settings, kTitle), LocalizationManager::FixString(slot.settingsTitle, slot.language));
    // Compares two truth values: Arabic and Korean must show something other than the plain text,
    // and the other three exactly the plain text.
    EXPECT_EQ(Text(*settings, kTitle) != slot.settingsTitle, slot.rightToLeft) << "shaped right to left";
    const std::string language = Text(*settings, "Content/LanauageItemToggle/Text");
    EXPECT_EQ(language, LocalizationManager::FixString(slot.display, slot.language));
    EXPECT_EQ(language != slot.display, slot.rightToLeft);
    // Points into the list the loop built for itself, which lives until the loop ends; previous
    // must not be used after that.
    previous = &slot;
  }
}

TEST_F(SettingScreens, ConfirmingTheCurrentLanguageOnlyCloses) {
  SettingForm* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  // English is already in use here, so Confirm has nothing to switch and the screen just goes
  // away.
  LanauageSelectForm* select = Choose(*settings, Language::English);
  ASSERT_NE(select, nullptr);
  ASSERT_TRUE(TapIn(*select, "Main/ButtonArea/Confirm"));
  Step(2);
  EXPECT_FALSE(IsOpen(UIFormId::LanauageSelectForm));
  EXPECT_EQ(Setting(SettingManager::LanguageKey), "") << "no switch";
  EXPECT_EQ(Localization().GetString("Setting.Title"), "Settings");
}

TEST_F(SettingScreens, ADictionaryThatCannotLoadLeavesTheTextsOnScreenAndIsReported) {
  // Sets the language directly, since the language screen does not offer this one. The path in the
  // expected message shows how the language name and "Default" together pick the dictionary file.
  Localization().SetLanguage(Language::ChineseTraditional);  // no dictionary folder
  SettingManager::Instance().LoadDictionary("Default");
  RunFor(1.0);
  EXPECT_TRUE(logs->Contains("Can not load dictionary 'Assets/GameMain/QResources/Localization/ChineseTraditional/Dictionaries/Default.xml'"));
  // A failed load must not empty the dictionary: the English texts go on answering although the
  // current language is now another.
  EXPECT_EQ(Localization().GetString("Setting.Title"), "Settings");
}

TEST_F(SettingScreens, TheSwitchesStartOnStoreTheirStateAndMuteTheirGroups) {
  // The component and both its groups are in place before the form opens, so the switches have
  // something to act on from the start.
  auto* sound = Framework::FrameworkEntry::AddComponent<Framework::SoundComponent>();
  for (const char* group : {"Sound", "Music"}) sound->AddSoundGroup(group, 1);
  QZ::GameEntryBase::SetSound(sound);
  const Framework::SoundGroup& sounds = *sound->GetSoundGroup("Sound");
  const Framework::SoundGroup& music = *sound->GetSoundGroup("Music");
  SettingForm* form = OpenSettings();
  ASSERT_NE(form, nullptr);
  auto item = [&](const char* name) {
    return form->transform()->Find(std::string("Content/") + name)->gameObject()->GetComponent<ToggleItem>();
  };
  // Sound and music store the opposite of what they show: "on" goes with a muted key of false.
  // Shake stores its state directly, so "on" goes with true.
  EXPECT_EQ(Shown(*item("SoundItem")), "on");
  EXPECT_EQ(Shown(*item("MusicItem")), "on");
  EXPECT_EQ(Shown(*item("ShakeItem")), "off");
  EXPECT_FALSE(form->transform()->Find("Content/SoundItem/CloseBtn")->gameObject()->activeSelf());
  // The fallback passed to GetBool is the opposite of the expected value, so a missing key fails
  // the check instead of looking like a stored one. The later checks do the same.
  EXPECT_FALSE(settings->GetBool(SettingManager::SoundMutedKey, true)) << "stored false on open";
  EXPECT_FALSE(sounds.Mute());
  // The buttons are named for the state they show, not for what a tap does: tapping OpenBtn turns
  // the item off, and tapping CloseBtn turns it on again.
  ASSERT_TRUE(TapIn(*form, "Content/SoundItem/OpenBtn"));
  EXPECT_TRUE(settings->GetBool(SettingManager::SoundMutedKey, false));
  EXPECT_EQ(Shown(*item("SoundItem")), "off");
  EXPECT_TRUE(form->transform()->Find("Content/SoundItem/CloseBtn")->gameObject()->activeSelf());
  EXPECT_TRUE(sounds.Mute());
  EXPECT_FALSE(music.Mute()) << "only the sound group";
  ASSERT_TRUE(TapIn(*form, "Content/MusicItem/OpenBtn"));
  EXPECT_TRUE(music.Mute());
  EXPECT_TRUE(settings->GetBool(SettingManager::MusicMutedKey, false));
  ASSERT_TRUE(TapIn(*form, "Content/SoundItem/CloseBtn"));
  EXPECT_FALSE(sounds.Mute());
  EXPECT_FALSE(settings->GetBool(SettingManager::SoundMutedKey, true));
  ASSERT_TRUE(TapIn(*form, "Content/ShakeItem/CloseBtn"));
  EXPECT_TRUE(settings->GetBool(SettingManager::ShakeKey, false));
  EXPECT_EQ(Shown(*item("ShakeItem")), "on");
}

TEST_F(SettingScreens, TheTestButtonCopiesTheIdsButNeverLogsTheDeviceId) {
  auto* config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
  QZ::GameEntryBase::SetQZConfig(config);
  // With little logged, the checks below that the device id is absent would prove nothing.
  config->CustomDic()["ShowAllLog"].SetBool(true);  // platform calls reach the log
  const std::string deviceId = config->DeviceUniqueIdentifier();
  // A very short id could turn up in unrelated log lines, and an empty one would make the
  // clipboard check meaningless.
  ASSERT_GE(deviceId.size(), 8u);
  SettingForm* settings = OpenSettings();
  ASSERT_NE(settings, nullptr);
  ASSERT_TRUE(TapIn(*settings, "Content/TestButton"));
  Step(3);
  // Searching backwards from position 0 can only match at the start, so this tests a prefix;
  // whatever follows "LoginId:" is left open.
  EXPECT_EQ(Engine::Device::clipboardText().rfind("DeviceId:" + deviceId + " \n LoginId:", 0), 0u);
  EXPECT_TRUE(IsOpen(UIFormId::MsgDialogForm)) << "Copy Success!";
  EXPECT_FALSE(logs->Contains(deviceId));
  EXPECT_FALSE(logs->Contains("showMediationDebugger")) << "not a test device";

  // Listing this device as a test device is the only change before the second tap, so the debugger
  // call must come from it. The id still has to stay out of the log.
  config->TestDeviceIds().Set("phone", deviceId);
  ASSERT_TRUE(TapIn(*settings, "Content/TestButton"));
  Step(3);
  EXPECT_TRUE(logs->Contains("showMediationDebugger"));
  EXPECT_FALSE(logs->Contains(deviceId));
}

// The language dropdown lists the offered slots in slot order and switches
// without storing the choice.
TEST_F(SettingScreens, TheLanguageDropdownListsSlotsInOrderAndSwitchesWithoutStoring) {
  // The widget is put together by hand, with the child that holds the dropdown control in place
  // before Init fills in its options.
  Engine::GameObject* widget = Engine::GameObject::CreateUI("LanguageDropdown");
  Engine::GameObject* dropdown = Engine::GameObject::CreateUI("Dropdown");
  dropdown->transform()->SetParent(widget->transform());
  dropdown->AddComponent<DropDowmOverride>();
  auto* languages = widget->AddComponent<LanauageItemDropDown>();
  languages->Init("Language", "English", nullptr);
  std::vector<std::string> texts;
  for (const auto& option : languages->Dropdown->options()) texts.push_back(option.text);
  // This order differs from the offered one, which starts with English. By slot it reads Arabic,
  // English, Indonesian, Japanese, Korean, so English is option 1 and the Hindi entry, in the
  // Japanese slot, is option 3.
  EXPECT_EQ(texts, (std::vector<std::string>{"العربية", "English", "INDONESIA", "हिंदी", "اردو"}));
  EXPECT_EQ(languages->Dropdown->value(), 1);
  languages->Dropdown->SetValue(3);
  RunFor(SettingManager::ChangeNoticeDelay + 0.2);
  EXPECT_EQ(Localization().language(), Language::Japanese);
  EXPECT_EQ(Localization().GetString("Setting.Title"), "सेटिंग्स");
  EXPECT_EQ(Setting(SettingManager::LanguageKey), "");
}

}  // namespace
