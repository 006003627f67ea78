#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/sdl/SdlRenderDevice.h"

namespace Testing {

// Saves the device's picture as `file` in `folder` (the test's data folder)
// and, when LUDO_SHOT_DIR is set, there too, so that it can be looked at.
inline void SaveShot(Engine::SdlRenderDevice& device, const std::filesystem::path& folder, const std::string& file) {
  EXPECT_TRUE(device.SavePng((folder / file).string())) << file;
  if (const char* shots = std::getenv("LUDO_SHOT_DIR")) {
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(device.SavePng((std::filesystem::path(shots) / file).string())) << shots;
  }
}

}  // namespace Testing
