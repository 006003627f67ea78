#pragma once

#include <any>

#include "FormTest.h"
#include "ManagerTest.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"

namespace Testing {

// The game's forms from the shipped templates, tables and English
// dictionary, opened through the UI manager without a display.
class ShippedFormTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    events = AddGameFramework();
    ui = AddGameUI();
    localization = AddGameLocalization();
    UseDictionary(Framework::Language::English);
  }

  // The shipped texts of `language` in place of those shown so far.
  void UseDictionary(Framework::Language language) {
    localization->SetLanguage(language);
    ASSERT_TRUE(LoadShippedDictionary(*localization, language)) << Framework::LanguageName(language);
  }

  // Opens the form at once and ticks until it is shown; its logic, or null.
  template <class Form>
  Form* OpenForm(QZ::Main::UIFormId id, std::any userData = {}) {
    QZ::Main::UiManager::Instance().OpenUIForm(id, std::move(userData));
    for (int frame = 0; frame < 10 && !QZ::Main::UIExtension::HasUIForm(ui, id); ++frame) Step();
    return dynamic_cast<Form*>(QZ::Main::UIExtension::GetUIForm(ui, id));
  }
  bool IsOpen(QZ::Main::UIFormId id) const { return QZ::Main::UIExtension::HasUIForm(ui, id); }

  Framework::EventComponent* events = nullptr;
  Framework::UIComponent* ui = nullptr;
  Framework::LocalizationComponent* localization = nullptr;
};

}  // namespace Testing
