#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace AssetTesting {

// An engine test with its own empty resource root; files are written into it
// by the test. Loaded assets and atlas handlers go with the test.
class AssetTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    content = std::make_unique<Testing::TempDir>();
    Engine::Application::SetContentPath(content->path().string());
    Clean();
  }
  void TearDown() override {
    Clean();
    EngineTest::TearDown();
    content.reset();
  }

  void Write(const std::string& contentPath, const std::string& text) const {
    const std::filesystem::path file = content->path() / contentPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // An atlas "<name>.atlas.json" under UI/<module>/Atlas/ with one 64 x 32
  // page and the sprites given as JSON entries.
  void WriteAtlas(const std::string& name, const std::string& spritesJson) const {
    const std::string module = name.substr(0, name.find('_'));
    Write("UI/" + module + "/Atlas/" + name + ".atlas.json",
          R"({"name": ")" + name + R"(", "pages": [{"file": ")" + name +
              R"(.png", "width": 64, "height": 32}], "sprites": )" + spritesJson + "}");
  }

  std::unique_ptr<Testing::TempDir> content;

 private:
  static void Clean() {
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    Engine::SpriteAtlasManager::Reset();
  }
};

}  // namespace AssetTesting
