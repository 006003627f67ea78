#pragma once

#include <filesystem>

namespace Testing {

// The resource root the build assembled: the authored content plus what the
// build generates (tables, atlases, sounds, boards).
std::filesystem::path ContentDir();

// The authored content folder of the source tree, for the notes that stay
// there (Art.md).
std::filesystem::path AuthoredContentDir();

}  // namespace Testing
