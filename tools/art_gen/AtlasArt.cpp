/*
 * Turns an atlas description into a folder of PNG files plus one settings file. Each sprite is
 * painted by its draw callback on a canvas of its own and saved before the next one starts. The
 * first failure ends the run with a reason in the error string, and pictures already saved stay on
 * disk.
 */
#include "art_gen/AtlasArt.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace ArtGen {

bool WriteAtlasArt(const AtlasArt& atlas, const fs::path& root, std::string& error) {
  const fs::path folder = root / atlas.folder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folder.string() + ": " + ec.message();
    return false;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") fs::remove(entry.path(), ec);
  }

  nlohmann::ordered_json settings = {{"pixelsPerUnit", atlas.pixelsPerUnit}, {"sprites", nlohmann::ordered_json::object()}};
  for (const SpriteArt& sprite : atlas.sprites) {
    Canvas canvas(sprite.width, sprite.height);
    sprite.draw(canvas);
    if (!SavePng(canvas, (folder / (sprite.name + ".png")).string(), error)) {
      error = sprite.name + ": " + error;
      return false;
    }
    // Only overrides are recorded: a sprite with pixelsPerUnit 0 and a zero border gets no entry.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    if (sprite.pixelsPerUnit > 0) values["pixelsPerUnit"] = sprite.pixelsPerUnit;
    if (sprite.border != std::array<float, 4>{}) values["border"] = sprite.border;
    if (!values.empty()) settings["sprites"][sprite.name] = values;
  }
  std::ofstream out(folder / "sprites.json", std::ios::binary);
  out << settings.dump(2) << "\n";
  // Flushing here brings a buffered write failure to light before success is reported.
  if (!out.flush()) {
    error = "cannot write " + (folder / "sprites.json").string();
    return false;
  }
  return true;
}

}  // namespace ArtGen
