// atlas_pack <source folder> <output folder> <atlas name>
//
// Packs every .png of the source folder (sprite name = file name) onto one
// page and writes "<atlas name>.png" and "<atlas name>.atlas.json" to the
// output folder, each through a temporary file and a rename. An optional
// "sprites.json" in the source folder sets the defaults and per-sprite values:
//   {"pixelsPerUnit": 100, "padding": 2, "maxSize": 2048,
//    "sprites": {"Name": {"pivot": [0.5, 0], "border": [l, b, r, t], "pixelsPerUnit": 50}}}
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "atlas_pack/AtlasPacker.h"
#include "engine/assets/AtlasIndex.h"

namespace fs = std::filesystem;

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int Fail(const std::string& message) {
  std::cerr << "atlas_pack: " << message << "\n";
  return 1;
}

// A missing file counts as an empty object, so every default applies. Parsing runs with exceptions
// off: bad JSON yields a discarded value, which fails the is_object test just as an array would.
bool ReadSettings(const fs::path& file, Engine::TemplateJson& out) {
  if (!fs::exists(file)) {
    out = Engine::TemplateJson::object();
    return true;
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  out = Engine::TemplateJson::parse(text.str(), nullptr, false);
  return out.is_object();
}

// The fallback's type picks T: 2 reads an int, 100.0f a float. A missing key or a value that is
// not a number gives the fallback without an error.
template <class T>
T Number(const Engine::TemplateJson& json, const char* key, T fallback) {
  return json.contains(key) && json[key].is_number() ? json[key].get<T>() : fallback;
}

// An absent key succeeds and leaves out untouched, so the caller's defaults survive; only a key
// that is present but malformed fails.
bool Floats(const Engine::TemplateJson& json, const char* key, float* out, size_t n) {
  if (!json.contains(key)) return true;
  return Engine::JsonFloats(json[key], out, n);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: atlas_pack <source folder> <output folder> <atlas name>");
  const fs::path source = argv[1];
  const fs::path output = argv[2];
  const std::string atlasName = argv[3];

  Engine::TemplateJson settings;
  if (!ReadSettings(source / "sprites.json", settings)) return Fail("sprites.json is not a JSON object");
  const Engine::TemplateJson perSprite = settings.contains("sprites") ? settings["sprites"] : Engine::TemplateJson::object();

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order. Sorting makes the packing and the index order
  // repeatable for the same files.
  std::sort(files.begin(), files.end());
  if (files.empty()) return Fail("no .png files in " + source.string());

  std::vector<SurfacePtr> pictures;
  std::vector<Tools::PackItem> items;
  for (const fs::path& file : files) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return Fail("cannot read " + file.string() + ": " + IMG_GetError());
    // One pixel format for all pictures matches the page's format. The loaded surface is freed
    // before the check, so a failed conversion leaves nothing behind.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return Fail("cannot convert " + file.string());
    // items, pictures and later packed.rects are parallel: index i means the same sprite in all
    // three.
    items.push_back({file.stem().string(), rgba->w, rgba->h});
    pictures.emplace_back(rgba, &SDL_FreeSurface);
  }

  Tools::PackResult packed;
  if (!Tools::PackShelves(items, Number(settings, "padding", 2), Number(settings, "maxSize", 2048), packed)) {
    return Fail("the sprites do not fit on one page");
  }
  SurfacePtr page(SDL_CreateRGBSurfaceWithFormat(0, packed.width, packed.height, 32, SDL_PIXELFORMAT_RGBA32),
                  &SDL_FreeSurface);
  if (!page) return Fail("cannot create the page");
  // Starts fully transparent, so the padding and unused space carry no colour.
  SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));

  Engine::AtlasIndex index;
  index.name = atlasName;
  index.pixelsPerUnit = Number(settings, "pixelsPerUnit", 100.0f);
  index.pages.push_back({atlasName + ".png", packed.width, packed.height});
  for (size_t i = 0; i < items.size(); ++i) {
    const Engine::Rect& r = packed.rects[i];
    // SDL counts y from the top while the rect counts from the bottom. On a page 64 high, a sprite
    // 10 high at y 52 is drawn at 64 - 52 - 10 = 2.
    SDL_Rect target{static_cast<int>(r.x), packed.height - static_cast<int>(r.y) - items[i].height, items[i].width,
                    items[i].height};
    // Copies colour and alpha as they are. Blending would multiply the colours by their alpha and
    // darken half-transparent edges on the empty page.
    SDL_SetSurfaceBlendMode(pictures[i].get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pictures[i].get(), nullptr, page.get(), &target);

    Engine::AtlasIndex::Entry entry;
    entry.name = items[i].name;
    entry.rect = r;
    entry.pixelsPerUnit = index.pixelsPerUnit;
    // A sprite without its own values keeps the entry's default pivot and border and the
    // atlas-wide scale.
    if (perSprite.is_object() && perSprite.contains(entry.name)) {
      const auto& values = perSprite[entry.name];
      // Each call passes the address of the first float and a count, so pivot's two and border's
      // four floats must stay adjacent and in the order the JSON lists them.
      if (!Floats(values, "pivot", &entry.pivot.x, 2) || !Floats(values, "border", &entry.border.x, 4)) {
        return Fail("sprites.json: malformed values for '" + entry.name + "'");
      }
      entry.pixelsPerUnit = Number(values, "pixelsPerUnit", index.pixelsPerUnit);
    }
    index.sprites.push_back(entry);
  }

  // The result of creating the folder is not examined here; a folder that could not be made shows
  // up as a failed PNG write below.
  std::error_code ec;
  fs::create_directories(output, ec);
  const fs::path png = output / (atlasName + ".png");
  const fs::path json = output / (atlasName + ".atlas.json");
  // Several build folders may pack the same atlas at once: each writes its own
  // temporary files, and the renames replace whole files.
  const std::string suffix = ".tmp" + std::to_string(getpid());
  const fs::path pngTemp = png.string() + suffix;
  const fs::path jsonTemp = json.string() + suffix;
  if (IMG_SavePNG(page.get(), pngTemp.string().c_str()) != 0) return Fail("cannot write " + png.string());
  {
    // The inner scope closes the stream before the rename, and the explicit flush brings out write
    // errors while they can still be reported.
    std::ofstream out(jsonTemp, std::ios::binary);
    out << Engine::WriteAtlasIndex(index).dump(2) << "\n";
    if (!out.flush()) return Fail("cannot write " + json.string());
  }
  // The picture moves first, and the index follows only if that worked, so a failed first rename
  // leaves the old index in place.
  fs::rename(pngTemp, png, ec);
  if (!ec) fs::rename(jsonTemp, json, ec);
  if (ec) return Fail("cannot move the atlas into place: " + ec.message());
  return 0;
}
