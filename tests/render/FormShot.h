#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/world/Camera.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolManager.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/ManagerTest.h"
#include "game/RegisterGameComponents.h"
#include "game/startup/localization/XmlLocalizationHelper.h"
#include "game/startup/ui/UGuiGroupHelper.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"
#include "support/ContentDir.h"
#include "support/ScopedEnv.h"

namespace Testing {

inline int Distance(Engine::Color32 a, Engine::Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The pixel at x, y counted from the top, as in the saved picture (the
// buffer's rows run from the bottom).
inline Engine::Color32 At(const Engine::PixelBuffer& pixels, int x, int y) {
  return pixels.GetPixel(x, pixels.height - 1 - y);
}

// The game's forms from the shipped templates, table rows, atlases and
// dictionaries, drawn offscreen at 540 x 960 (half the reference canvas).
// The pictures go to the test's data folder and, when LUDO_SHOT_DIR is set,
// there as well, so that they can be looked at.
class FormShot : public ManagerTest {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    ManagerTest::SetUp();
    ShippedTables();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::AssetDatabase::SetRenderDevice(device_.get());
    QZ::Main::RegisterGameComponents(Engine::ComponentRegistry::Instance());
    Framework::FrameworkEntry::AddComponent<Framework::ObjectPoolManager>();
    QZ::GameEntryBase::SetEvent(Framework::FrameworkEntry::AddComponent<Framework::EventComponent>());
    QZ::GameEntryBase::SetResource(Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>());
    ui_ = Framework::FrameworkEntry::AddComponent<Framework::UIComponent>();
    ui_->SetUIGroupHelperFactory(
        [](Engine::GameObject& root) { return root.AddComponent<QZ::Main::UGuiGroupHelper>(); });
    const char* groups[] = {"Default", "Second", "Top", "Third"};
    for (int depth = 0; depth < 4; ++depth) ui_->AddUIGroup(groups[depth], depth);
    QZ::GameEntryBase::SetUI(ui_);
    localization_ = Framework::FrameworkEntry::AddComponent<Framework::LocalizationComponent>();
    localization_->SetLocalizationHelper(std::make_unique<QZ::Main::XmlLocalizationHelper>());
    QZ::GameEntryBase::SetLocalization(localization_);

    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->tag = Engine::Camera::kMainTag;
    camera->backgroundColor = Engine::Color(0.2f, 0.45f, 0.3f, 1.0f);
  }
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    ManagerTest::TearDown();
  }

  void UseDictionary(Framework::Language language) {
    localization_->SetLanguage(language);
    std::ifstream in(Testing::ContentDir() / "Localization" / Framework::LanguageName(language) / "Dictionaries" /
                     "Default.xml");
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(localization_->ParseData(std::string_view(xml)));
  }

  Engine::PixelBuffer Render(const std::string& file) {
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    EXPECT_TRUE(device_->SavePng((dataDir->path() / file).string()));
    if (const char* shots = std::getenv("LUDO_SHOT_DIR")) {
      std::filesystem::create_directories(shots);
      EXPECT_TRUE(device_->SavePng((std::filesystem::path(shots) / file).string())) << shots;
    }
    return device_->ReadPixels();
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
  Framework::UIComponent* ui_ = nullptr;
  Framework::LocalizationComponent* localization_ = nullptr;
  ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

}  // namespace Testing
