#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ManagerTest.h"
#include "engine/template/ComponentRegistry.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/RegisterGameComponents.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"
#include "support/ContentDir.h"

namespace Testing {

// The game's forms from the shipped templates, tables and English
// dictionary, opened through the UI manager without a display.
class ShippedFormTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    events = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(events);
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
    ui = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui->SetUIGroupHelperFactory([](Engine::GameObject& root) { return root.AddComponent<QZ::Main::UGuiGroupHelper>(); });
    const char* groups[] = {"Default", "Second", "Top", "Third"};
    for (int depth = 0; depth < 4; ++depth) ui->AddUIGroup(groups[depth], depth);
    QZ::GameEntryBase::SetUI(ui);
    localization = Framework::FrameworkEntry::AddComponent<Framework::LocalizationComponent>();
    localization->SetLocalizationHelper(std::make_unique<QZ::Main::XmlLocalizationHelper>());
    QZ::GameEntryBase::SetLocalization(localization);
    UseDictionary(Framework::Language::English);
  }

  void UseDictionary(Framework::Language language) {
    localization->SetLanguage(language);
    std::ifstream in(ContentDir() / "Localization" / Framework::LanguageName(language) / "Dictionaries" /
                     "Default.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(localization->ParseData(std::string_view(xml)));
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
