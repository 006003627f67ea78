/*
 * Gives each resource test its own content folder and component, with helpers that write and read
 * whole files; the folder and the asset cache are set before the component is added and cleared
 * after it has shut down.
 */
#include "ResourceTestSupport.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Application.h"
#include "framework/base/FrameworkEntry.h"

namespace Testing {

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps bytes and line ends as given; the temporary stream closes the file at the
  // end of the statement.
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void ResourceTest::SetUp() {
  EngineTest::SetUp();
  contentDir = std::make_unique<TempDir>();
  Engine::Application::SetContentPath(contentDir->path().string());
  Engine::AssetDatabase::UnloadAll();
  resource = Framework::FrameworkEntry::AddComponent<Framework::ResourceComponent>();
}

void ResourceTest::TearDown() {
  EngineTest::TearDown();  // shuts the components down first
  // Assets are dropped before the folder they came from is deleted.
  Engine::AssetDatabase::UnloadAll();
  contentDir.reset();
}

void ResourceTest::Ship(const std::string& name, const std::string& text) const {
  WriteTextFile(contentDir->path() / name, text);
}

}  // namespace Testing
