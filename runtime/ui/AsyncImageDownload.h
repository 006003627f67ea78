#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class Sprite;
class Texture;
}  // namespace Engine

namespace QZ {

// Pictures from web addresses for UI images, kept as PNG files in the
// data folder's "ImageCache/": an address whose file exists is read from
// it and never fetched again. Only http and https addresses are fetched,
// replies larger than MaxPictureBytes or that are no PNG picture fail, and a
// failed download is never written to the cache. Cache files are named by
// the SHA-256 of the address, so no two addresses share one.
class AsyncImageDownload : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(AsyncImageDownload)
  AsyncImageDownload() = default;

  static constexpr size_t MaxPictureBytes = 4 * 1024 * 1024;
  using SpriteFn = std::function<void(Engine::Sprite*)>;
  using FailFn = std::function<void(const std::string& error)>;

  // The process-wide loader, on an object "AsyncImageLoad" that survives
  // scene changes; made and initialised on first use.
  static AsyncImageDownload& Instance();
  static AsyncImageDownload& GetInstance() { return Instance(); }

  static std::string path();
  static std::string CacheFile(const std::string& url);
  static bool IsWebAddress(const std::string& url);

  bool Init();
  // Shows the placeholder at once, then the picture of `url`.
  void SetAsyncImage(const std::string& url, Engine::Image* image);
  // Fetches and caches the picture of `url` when it is not cached yet.
  void DownloadImage(const std::string& url);
  // The sprite of `url`'s picture, from the cache or fetched (and cached);
  // exactly one of the callbacks runs, later on the main thread.
  void LoadSprite(const std::string& url, SpriteFn onSprite, FailFn onFail);

  Engine::Sprite* placeholder = nullptr;
  std::string url;
  Engine::Ref<Engine::Image> image;
  Engine::Sprite* sprite = nullptr;

 protected:
  AsyncImageDownload(const AsyncImageDownload&) : Behaviour() {}
  void Start() override;

 private:
  struct Picture {
    std::unique_ptr<Engine::Object> texture;
    std::unique_ptr<Engine::Sprite> sprite;
  };
  void Fetch(const std::string& url, SpriteFn onSprite, FailFn onFail);
  // The sprite of a cache file, loaded once; null when the file is no picture.
  Engine::Sprite* LoadCached(const std::string& file);

  std::unordered_map<std::string, Picture> pictures_;  // by cache file
};

}  // namespace QZ
