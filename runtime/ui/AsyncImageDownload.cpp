/*
 * Turns picture addresses into sprites, caching each picture as a file on disk and, once loaded,
 * as a sprite in memory. LoadSprite serves a readable cached file at once and otherwise calls
 * Fetch, which downloads, checks and writes the file, then loads it through the same LoadCached. A
 * success callback therefore runs either before LoadSprite returns or when the reply is handled.
 * Callers get raw sprite pointers, while pictures_ keeps the sprites and their textures.
 */
#include "runtime/ui/AsyncImageDownload.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"
#include "runtime/log/QZDebug.h"
#include "runtime/net/CustomWebRequest.h"
#include "runtime/net/NetService.h"
#include "runtime/util/Sha256.h"

namespace QZ {

namespace fs = std::filesystem;

namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const std::vector<uint8_t>& bytes) {
  // Strictly longer than the signature: eight matching bytes with nothing after them are refused.
  return bytes.size() > sizeof(kPngSignature) && std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) == 0;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

AsyncImageDownload& AsyncImageDownload::Instance() {
  static Engine::Ref<AsyncImageDownload> instance;
  if (!instance) {
    Engine::GameObject* holder = Engine::GameObject::Create("AsyncImageLoad");
    Engine::DontDestroyOnLoad(holder);
    instance = holder->AddComponent<AsyncImageDownload>();
    // Init runs here as well as in Start, so the cache folder is prepared before the caller's
    // first request.
    instance->Init();
  }
  return *instance;
}

std::string AsyncImageDownload::path() { return Engine::Application::persistentDataPath() + "/ImageCache/"; }

// The hash gives a file name without any characters of the address that a path could not hold. The
// whole address counts, so another query string means another file.
std::string AsyncImageDownload::CacheFile(const std::string& url) { return path() + Sha256Hex(url) + ".png"; }

bool AsyncImageDownload::IsWebAddress(const std::string& url) {
  const std::string lower = Lower(url);
  return (lower.rfind("http://", 0) == 0 && lower.size() > 7) || (lower.rfind("https://", 0) == 0 && lower.size() > 8);
}

bool AsyncImageDownload::Init() {
  std::error_code error;
  fs::create_directories(path(), error);
  return true;
}

void AsyncImageDownload::Start() {
  Init();
  sprite = nullptr;
}

Engine::Sprite* AsyncImageDownload::LoadCached(const std::string& file) {
  if (const auto found = pictures_.find(file); found != pictures_.end()) return found->second.sprite.get();
  // The asset path only names the kind of file (a picture).
  std::unique_ptr<Engine::Object> loaded =
      Engine::AssetDatabase::LoadFileAt(file, "ImageCache/" + fs::path(file).filename().string());
  auto* texture = dynamic_cast<Engine::Texture*>(loaded.get());
  // When the file is no picture, loaded is freed on return and nothing is remembered, so a later
  // call tries the file again.
  if (!texture) return nullptr;
  Picture picture;
  picture.sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(texture->width()),
                                                                static_cast<float>(texture->height())),
                                          Engine::Vector2(0, 0));
  // The sprite was created from a raw texture pointer, so the texture is kept beside it. Moving
  // the unique_ptr does not move the texture object.
  picture.texture = std::move(loaded);
  // The pointer has to be read before picture is moved into the map.
  Engine::Sprite* made = picture.sprite.get();
  pictures_[file] = std::move(picture);
  return made;
}

void AsyncImageDownload::LoadSprite(const std::string& url, SpriteFn onSprite, FailFn onFail) {
  const std::string file = CacheFile(url);
  if (fs::exists(file)) {
    QZDebug::Log("getting local image: " + url);
    if (Engine::Sprite* cached = LoadCached(file)) {
      if (onSprite) onSprite(cached);
      return;
    }
    // An unreadable cache file is fetched again.
    std::error_code error;
    fs::remove(file, error);
  }
  Fetch(url, std::move(onSprite), std::move(onFail));
}

void AsyncImageDownload::Fetch(const std::string& url, SpriteFn onSprite, FailFn onFail) {
  // Holds its own copy of onFail, because the request can finish after Fetch has returned.
  const auto fail = [onFail](const std::string& error) {
    QZDebug::LogWarning("network picture not loaded: " + error);
    if (onFail) onFail(error);
  };
  if (!IsWebAddress(url)) {
    fail("not an http or https address");
    return;
  }
  const std::string file = CacheFile(url);
  QZDebug::Log("downloading new image :" + path() + Sha256Hex(url));
  const Engine::Ref<AsyncImageDownload> self(this);
  NetService::Instance().CustomRequest(std::make_shared<CustomWebRequest>(
      url,
      [self, file, onSprite, fail](const Framework::WebRequestSuccessEventArgs& e) {
        const std::vector<uint8_t>& bytes = e.GetWebResponseBytes();
        if (bytes.size() > MaxPictureBytes) return fail("the picture is larger than the limit");
        if (!IsPng(bytes)) return fail("the reply is not a PNG picture");
        // The component may be gone by the time the reply arrives, so this test must come before
        // self is used.
        if (!self) return fail("the loader is gone");
        if (!Engine::AtomicFile::Write(file, std::string(bytes.begin(), bytes.end())))
          return fail("the picture cannot be cached");
        Engine::Sprite* loaded = self->LoadCached(file);
        if (!loaded) {
          std::error_code error;
          // Left in place, the file would make DownloadImage skip this address.
          fs::remove(file, error);
          return fail("the picture cannot be read");
        }
        if (onSprite) onSprite(loaded);
      },
      [fail](const Framework::WebRequestFailureEventArgs& e) { fail(e.ErrorMessage); }));
}

void AsyncImageDownload::SetAsyncImage(const std::string& pictureUrl, Engine::Image* target) {
  if (target) target->SetSprite(placeholder);
  const Engine::Ref<Engine::Image> shown(target);
  // The callback captures this as a raw pointer: Fetch tests self before running it, and the
  // cached path runs it before LoadSprite returns. With no failure callback, a failed load leaves
  // the placeholder showing.
  LoadSprite(pictureUrl, [this, shown](Engine::Sprite* picture) {
    sprite = picture;
    if (shown) shown->SetSprite(picture);
  }, {});
}

void AsyncImageDownload::DownloadImage(const std::string& pictureUrl) {
  // Only existence is tested here; an unreadable file is removed and fetched again when LoadSprite
  // meets it.
  if (fs::exists(CacheFile(pictureUrl))) return;
  Fetch(pictureUrl, {}, {});
}

}  // namespace QZ
