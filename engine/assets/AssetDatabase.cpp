/*
 * Turns asset paths into loaded objects and keeps them in one process-wide state, keyed by
 * normalised content path. A typed load goes through LoadAs to LoadKind, which answers from the
 * cache or finds the kind by file ending, reads the file through LoadFile and stores the result.
 * LoadFileAt uses the same readers but bypasses the cache. Unloading releases device textures
 * before the objects that hold their ids are destroyed, so the render device must still be set at
 * that point.
 */
#include "engine/assets/AssetDatabase.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AnimationClipJson.h"
#include "engine/assets/AtlasIndex.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/MaterialJson.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/PngInfo.h"
#include "engine/render/RenderDevice.h"
#include "engine/template/TemplateAsset.h"

namespace fs = std::filesystem;

namespace Engine {

namespace {

constexpr std::string_view kResourceRoot = "Assets/GameMain/QResources/";
constexpr std::string_view kGameMain = "Assets/GameMain/";

// The table is searched from the top and the first match wins, both for the kind and for cutting
// the ending off a name.
struct Ending {
  std::string_view text;
  AssetKind kind;
};
// Longest endings first: ".prefab.json" before ".json".
constexpr Ending kEndings[] = {
    {".prefab.json", AssetKind::Template}, {".scene.json", AssetKind::Scene}, {".atlas.json", AssetKind::Atlas},
    {".mat.json", AssetKind::Material},    {".anim.json", AssetKind::Animation}, {".png", AssetKind::Texture},
    {".ttf", AssetKind::Font},             {".otf", AssetKind::Font},          {".wav", AssetKind::AudioClip},
    {".ogg", AssetKind::AudioClip},        {".mp3", AssetKind::AudioClip},     {".bytes", AssetKind::Binary},
};

// Owns the cached objects. Sprites are declared after the assets, so at program end they are
// destroyed before the textures they were made from.
struct DatabaseState {
  // By content path ("UI/Forms/HomeForm.prefab.json").
  std::unordered_map<std::string, std::unique_ptr<Object>> assets;
  // Whole-picture sprites, by the picture's content path.
  std::unordered_map<std::string, std::unique_ptr<Sprite>> pictureSprites;
  std::unordered_map<std::string, std::string> atlasPaths;  // atlas name -> content path
  // The root that `atlasPaths` was scanned from; the map counts only while this equals the current
  // content path.
  std::string atlasPathsRoot;
  // Borrowed, never deleted here.
  RenderDevice* device = nullptr;
};

DatabaseState& State() {
  static DatabaseState state;
  return state;
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test must come first: for a text shorter than `end` the subtraction would wrap around
  // and substr would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The content path, "" when it leaves the resource root.
std::string ContentPath(const std::string& assetPath) {
  std::string_view rest = assetPath;
  // The longer prefix is tried first because it begins with the shorter one. The other way round,
  // "Assets/GameMain/QResources/UI/A.png" would become "QResources/UI/A.png".
  if (rest.starts_with(kResourceRoot)) {
    rest.remove_prefix(kResourceRoot.size());
  } else if (rest.starts_with(kGameMain)) {
    rest.remove_prefix(kGameMain.size());
  }
  const fs::path path(rest);
  if (rest.empty() || path.is_absolute()) return {};
  // Checked before normalising, which would fold inner steps away. Even "UI/X/../A.png", which
  // stays inside the root, is refused.
  for (const fs::path& part : path) {
    if (part == "..") return {};
  }
  // Gives one cache key per file: "UI/./A.png" and "UI//A.png" both become "UI/A.png".
  return path.lexically_normal().generic_string();
}

// The comparison is case-sensitive, so "A.PNG" counts as Text.
AssetKind KindOfEnding(std::string_view path) {
  for (const Ending& e : kEndings) {
    if (EndsWith(path, e.text)) return e.kind;
  }
  return AssetKind::Text;
}

// The file name without the asset kind's ending ("HomeForm").
std::string AssetName(const std::string& contentPath) {
  std::string name = fs::path(contentPath).filename().string();
  for (const Ending& e : kEndings) {
    if (EndsWith(name, e.text)) return name.substr(0, name.size() - e.text.size());
  }
  // Endings outside the table lose only their last part: "items.asset.json" becomes "items.asset".
  // A name whose only dot comes first, such as ".config", is kept whole.
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

void LogLoadError(const std::string& assetPath, const std::string& reason) {
  Debug::LogError("Can not load asset '" + assetPath + "': " + reason);
}

bool ReadFile(const std::string& file, std::string& out) {
  // Binary mode keeps line endings and zero bytes as they are, which .bytes assets need. An empty
  // file succeeds with an empty string.
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return !in.bad();
}

bool ReadJson(const std::string& assetPath, const std::string& file, TemplateJson& out) {
  std::string text;
  if (!ReadFile(file, text)) {
    LogLoadError(assetPath, "the file cannot be read");
    return false;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next,
  // instead of being thrown.
  out = TemplateJson::parse(text, nullptr, false);
  if (out.is_discarded()) {
    LogLoadError(assetPath, "the file is not valid JSON");
    return false;
  }
  return true;
}

// A texture of the given size; decoded by the render device when there is one.
std::unique_ptr<Texture> MakeTexture(const std::string& file, int width, int height) {
  TextureInfo decoded;
  if (RenderDevice* device = State().device) decoded = device->LoadTexture(file);
  // The decoded size wins over the given one. Without a device, or when it returns no texture, the
  // caller's size is used, so a texture object is made either way.
  auto texture = std::make_unique<Texture>(decoded ? decoded.width : width, decoded ? decoded.height : height);
  texture->SetTextureId(decoded.id);
  texture->SetSourcePath(file);
  texture->SetName(AssetName(file));
  return texture;
}

// Must run while the asset is still alive, since the ids are read from its textures. Atlas pages
// belong to their atlas and have no cache entry of their own, so they are visited through it.
// Other kinds of asset pass through untouched, and id 0 means there is nothing to destroy.
void ReleaseTextures(Object* asset) {
  RenderDevice* device = State().device;
  if (!device) return;
  const auto release = [device](const Texture& t) {
    if (t.textureId() != 0) device->DestroyTexture(t.textureId());
  };
  if (auto* texture = dynamic_cast<Texture*>(asset)) release(*texture);
  if (auto* atlas = dynamic_cast<SpriteAtlas*>(asset)) {
    for (const auto& page : atlas->pages()) release(*page);
  }
}

std::unique_ptr<Object> LoadTextureFile(const std::string& assetPath, const std::string& file) {
  // The size is read from the picture even when a device will decode it, so an unreadable PNG is
  // turned down before the device is asked.
  const std::optional<PngSize> size = ReadPngSize(file);
  if (!size) {
    LogLoadError(assetPath, "not a readable PNG picture");
    return nullptr;
  }
  return MakeTexture(file, size->width, size->height);
}

std::unique_ptr<Object> LoadAtlasFile(const std::string& assetPath, const std::string& file) {
  TemplateJson json;
  if (!ReadJson(assetPath, file, json)) return nullptr;
  AtlasIndex index;
  std::string error;
  if (!ReadAtlasIndex(json, index, error)) {
    LogLoadError(assetPath, error);
    return nullptr;
  }
  // Named after the index file, not after the "name" inside it; FindAtlasPath goes by file name
  // too.
  auto atlas = std::make_unique<SpriteAtlas>(AssetName(assetPath));
  const fs::path folder = fs::path(file).parent_path();
  std::vector<Texture*> pages;
  for (const AtlasIndex::Page& page : index.pages) {
    // Page files are relative to the index's folder. The pointers are borrowed from the atlas and
    // kept in index order, so that a sprite's page number can be used as a subscript.
    pages.push_back(atlas->AddPage(MakeTexture((folder / page.file).string(), page.width, page.height)));
  }
  for (const AtlasIndex::Entry& e : index.sprites) {
    // The subscript needs no check here, because ReadAtlasIndex refuses sprites on unlisted pages.
    atlas->AddSprite(e.name, Sprite::Create(pages[e.page], e.rect, e.pivot, e.pixelsPerUnit, e.border));
  }
  return atlas;
}

// An asset filled from its JSON file by `read`.
template <class T>
std::unique_ptr<Object> LoadJsonAsset(const std::string& assetPath, const std::string& file, const std::string& name,
                                      bool (*read)(const TemplateJson&, T&, std::string&)) {
  TemplateJson json;
  if (!ReadJson(assetPath, file, json)) return nullptr;
  auto asset = std::make_unique<T>();
  std::string error;
  // `read` may leave the asset half filled when it fails; it is then destroyed here and never
  // reaches the cache.
  if (!read(json, *asset, error)) {
    LogLoadError(assetPath, error);
    return nullptr;
  }
  asset->SetName(name);
  return asset;
}

// The contents come from `file` while the names come from `contentPath`, which lets LoadFileAt
// load a file from elsewhere under an asset's name. Touches neither the cache nor the atlas
// manager.
std::unique_ptr<Object> LoadFile(const std::string& assetPath, const std::string& file, const std::string& contentPath,
                                 AssetKind kind) {
  const std::string name = AssetName(contentPath);
  switch (kind) {
    case AssetKind::Template:
    case AssetKind::Scene: {
      TemplateJson json;
      if (!ReadJson(assetPath, file, json)) return nullptr;
      // Scenes and templates share one class and differ only in the last argument.
      return std::make_unique<TemplateAsset>(contentPath, name, std::move(json), kind == AssetKind::Scene);
    }
    case AssetKind::Atlas:
      return LoadAtlasFile(assetPath, file);
    case AssetKind::Texture:
      return LoadTextureFile(assetPath, file);
    case AssetKind::Material:
      return LoadJsonAsset<Material>(assetPath, file, name, &ReadMaterial);
    case AssetKind::Animation:
      return LoadJsonAsset<AnimationClipData>(assetPath, file, name, &ReadAnimationClipData);
    case AssetKind::Font:
      return std::make_unique<Font>(name, file);
    case AssetKind::AudioClip:
      return std::make_unique<AudioClip>(name, file, ReadAudioLength(file));
    case AssetKind::Text:
    case AssetKind::Binary: {
      std::string contents;
      if (!ReadFile(file, contents)) {
        LogLoadError(assetPath, "the file cannot be read");
        return nullptr;
      }
      return std::make_unique<TextAsset>(name, std::move(contents));
    }
    // Logs nothing: KindOfEnding never returns NotFound, and LoadKind has already reported it.
    case AssetKind::NotFound:
      break;
  }
  return nullptr;
}

// The cached asset, loading it first; `wanted` (unless NotFound) must match
// the file's kind.
Object* LoadKind(const std::string& assetPath, AssetKind wanted) {
  const std::string contentPath = ContentPath(assetPath);
  if (contentPath.empty()) {
    LogLoadError(assetPath, "the path leaves the resource root");
    return nullptr;
  }
  DatabaseState& state = State();
  // A cached asset is returned without comparing kinds. If its type is not the one asked for, the
  // cast in LoadAs gives null.
  if (const auto it = state.assets.find(contentPath); it != state.assets.end()) {
    return it->second.get();
  }
  const AssetKind kind = AssetDatabase::Kind(contentPath);
  if (kind == AssetKind::NotFound) {
    LogLoadError(assetPath, "no such file under the resource root");
    return nullptr;
  }
  // Text and Binary stand in for each other, since both load as a TextAsset. So LoadText, which
  // asks for Text, also accepts "table.bytes".
  const bool textual = kind == AssetKind::Text || kind == AssetKind::Binary;
  const bool wantsText = wanted == AssetKind::Text || wanted == AssetKind::Binary;
  if (wanted != AssetKind::NotFound && wanted != kind && !(textual && wantsText)) {
    LogLoadError(assetPath, "the file is not of the asked kind");
    return nullptr;
  }
  std::unique_ptr<Object> asset = LoadFile(assetPath, AssetDatabase::FilePath(contentPath), contentPath, kind);
  // A failure is not remembered, so the next call tries the file again.
  if (!asset) return nullptr;
  // Taken before the move below, which leaves `asset` empty.
  Object* raw = asset.get();
  state.assets[contentPath] = std::move(asset);
  if (auto* atlas = dynamic_cast<SpriteAtlas*>(raw)) SpriteAtlasManager::Register(atlas);
  return raw;
}

template <class T>
T* LoadAs(const std::string& assetPath, AssetKind kind) {
  return dynamic_cast<T*>(LoadKind(assetPath, kind));
}

}  // namespace

std::string AssetDatabase::FilePath(const std::string& assetPath) {
  const std::string contentPath = ContentPath(assetPath);
  // Without the empty test, joining would give the resource root itself for a refused path.
  return contentPath.empty() ? std::string() : (fs::path(Application::contentPath()) / contentPath).string();
}

AssetKind AssetDatabase::Kind(const std::string& assetPath) {
  const std::string file = FilePath(assetPath);
  std::error_code ec;
  // The error_code form returns false instead of throwing when the file cannot be examined. A
  // folder is NotFound as well.
  if (file.empty() || !fs::is_regular_file(file, ec)) return AssetKind::NotFound;
  return KindOfEnding(file);
}

// NotFound as the wanted kind means that any kind will do.
Object* AssetDatabase::Load(const std::string& assetPath) { return LoadKind(assetPath, AssetKind::NotFound); }

std::unique_ptr<Object> AssetDatabase::LoadFileAt(const std::string& file, const std::string& assetPath) {
  const std::string contentPath = ContentPath(assetPath);
  std::error_code ec;
  if (contentPath.empty() || !fs::is_regular_file(file, ec)) {
    LogLoadError(assetPath, "no such file: " + file);
    return nullptr;
  }
  // The kind follows the ending of `file`, not that of `assetPath`.
  return LoadFile(assetPath, file, contentPath, KindOfEnding(file));
}

TemplateAsset* AssetDatabase::LoadTemplate(const std::string& assetPath) {
  const std::string contentPath = ContentPath(assetPath);
  // The ending decides which kind is asked for, so one call serves both scenes and prefabs; any
  // other file then fails the kind check in LoadKind.
  const AssetKind kind = EndsWith(contentPath, ".scene.json") ? AssetKind::Scene : AssetKind::Template;
  return LoadAs<TemplateAsset>(assetPath, kind);
}

SpriteAtlas* AssetDatabase::LoadAtlas(const std::string& assetPath) {
  return LoadAs<SpriteAtlas>(assetPath, AssetKind::Atlas);
}

Texture* AssetDatabase::LoadTexture(const std::string& assetPath) {
  return LoadAs<Texture>(assetPath, AssetKind::Texture);
}

Sprite* AssetDatabase::LoadSprite(const std::string& assetPath) {
  Texture* texture = LoadTexture(assetPath);
  if (!texture) return nullptr;
  auto& sprites = State().pictureSprites;
  // Keyed like the texture, so Unload can erase both with one path. The lookup adds an empty slot
  // the first time, filled just below; later calls return the same sprite.
  std::unique_ptr<Sprite>& sprite = sprites[ContentPath(assetPath)];
  if (!sprite) {
    sprite = Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                            {0.5f, 0.5f});
    sprite->SetName(texture->name());
  }
  return sprite.get();
}

Material* AssetDatabase::LoadMaterial(const std::string& assetPath) {
  return LoadAs<Material>(assetPath, AssetKind::Material);
}

Font* AssetDatabase::LoadFont(const std::string& assetPath) { return LoadAs<Font>(assetPath, AssetKind::Font); }

AudioClip* AssetDatabase::LoadAudioClip(const std::string& assetPath) {
  return LoadAs<AudioClip>(assetPath, AssetKind::AudioClip);
}

TextAsset* AssetDatabase::LoadText(const std::string& assetPath) {
  return LoadAs<TextAsset>(assetPath, AssetKind::Text);
}

AnimationClipData* AssetDatabase::LoadAnimation(const std::string& assetPath) {
  return LoadAs<AnimationClipData>(assetPath, AssetKind::Animation);
}

std::string AssetDatabase::FindAtlasPath(const std::string& atlasName) {
  DatabaseState& state = State();
  const std::string& root = Application::contentPath();
  auto found = state.atlasPaths.find(atlasName);
  // A changed root makes the whole map stale. A name that does not exist costs a full scan on
  // every call.
  if (found == state.atlasPaths.end() || state.atlasPathsRoot != root) {
    // Scanned again on a miss: atlases may have been written since.
    state.atlasPaths.clear();
    state.atlasPathsRoot = root;
    std::error_code ec;
    // With the error_code forms, a missing or unreadable root ends the loop instead of throwing.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string file = it->path().filename().string();
      if (it->is_regular_file(ec) && EndsWith(file, ".atlas.json")) {
        // If two folders hold an atlas of the same name, the first one met is kept.
        // "UI/Common.atlas.json" is stored as "Common" with that relative path.
        state.atlasPaths.emplace(AssetName(file), it->path().lexically_relative(root).generic_string());
      }
    }
    // Looked up again because clearing the map made the earlier iterator invalid.
    found = state.atlasPaths.find(atlasName);
  }
  return found == state.atlasPaths.end() ? std::string() : found->second;
}

bool AssetDatabase::IsLoaded(const std::string& assetPath) { return State().assets.contains(ContentPath(assetPath)); }

bool AssetDatabase::Unload(const std::string& assetPath) {
  DatabaseState& state = State();
  const std::string contentPath = ContentPath(assetPath);
  const auto it = state.assets.find(contentPath);
  if (it == state.assets.end()) return false;
  // The order matters: first the sprite made from the texture, then the device textures while
  // their ids can still be read, then the object itself.
  state.pictureSprites.erase(contentPath);
  ReleaseTextures(it->second.get());
  state.assets.erase(it);
  return true;
}

void AssetDatabase::UnloadAll() {
  DatabaseState& state = State();
  state.pictureSprites.clear();
  for (const auto& [path, asset] : state.assets) ReleaseTextures(asset.get());
  state.assets.clear();
  // The atlas scan is forgotten too, so the next FindAtlasPath reads the disk again. The render
  // device stays set.
  state.atlasPaths.clear();
  state.atlasPathsRoot.clear();
}

// Textures are released through whichever device is set at unload time, so unload them before
// changing or clearing it.
void AssetDatabase::SetRenderDevice(RenderDevice* device) { State().device = device; }

RenderDevice* AssetDatabase::renderDevice() { return State().device; }

}  // namespace Engine
