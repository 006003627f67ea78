#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "framework/resource/ResourceComponent.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace Testing {

void WriteTextFile(const std::filesystem::path& path, const std::string& text);
std::string ReadTextFile(const std::filesystem::path& path);

// An engine run with an empty content folder of its own and a resource
// component; derived fixtures add what else they need.
class ResourceTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file under the content folder ("Texts/Hello.txt").
  void Ship(const std::string& name, const std::string& text) const;

  std::unique_ptr<TempDir> contentDir;
  Framework::ResourceComponent* resource = nullptr;
};

}  // namespace Testing
