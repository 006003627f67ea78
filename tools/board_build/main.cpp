// board_build <folder>: writes the two board templates, Map.prefab.json and
// MinMap.prefab.json, built from the board's coordinate tables.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/match/CreateMap.h"

namespace {

// The temporary file sits beside its target, so the rename stays within one file system and
// readers see either the old or the new template. Truncation discards a leftover from an
// interrupted run.
bool Write(const std::filesystem::path& file, const Engine::TemplateJson& json) {
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << json.dump(1) << '\n';
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temp, file, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: board_build <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The two writes run in order and stop at the first failure: if Map fails, MinMap is not
  // attempted.
  if (!Write(folder / "Map.prefab.json", QZ::Main::CreateMap::CreateNormalMap()) ||
      !Write(folder / "MinMap.prefab.json", QZ::Main::CreateMap::CreateMinMap())) {
    std::cerr << "board_build: can not write the board templates into " << folder << "\n";
    return 1;
  }
  return 0;
}
