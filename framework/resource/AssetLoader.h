#pragma once

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "framework/resource/ResourceTypes.h"

namespace Framework {

// Where an asset name leads.
struct ResolvedAsset {
  HasAssetResult result = HasAssetResult::NotExist;
  std::string contentName;     // the name below the resource root, variant applied
  std::filesystem::path file;  // empty unless the asset exists

  bool Found() const { return !file.empty(); }
  bool InReadWrite() const {
    return result == HasAssetResult::AssetOnFileSystem || result == HasAssetResult::BinaryOnFileSystem;
  }
};

// The queue of asset and binary loads. Requests wait for a later frame and
// are then answered in priority order (higher first, then in the order
// they came). Shipped assets come from the engine's asset database;
// downloaded ones from the read-write folder are read as text assets.
// Loaded assets are counted per holder: each success is one hold, released
// by UnloadAsset.
class AssetLoader {
 public:
  using Resolver = std::function<ResolvedAsset(const std::string& assetName)>;

  explicit AssetLoader(Resolver resolver);
  ~AssetLoader();
  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  void LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks, std::any userData);
  void LoadBinary(const std::string& binaryAssetName, LoadBinaryCallbacks callbacks, std::any userData);
  // False when the asset is not held through this loader.
  bool UnloadAsset(Engine::Object* asset);
  // A downloaded file changed: later loads read it again.
  void ForgetFile(const std::filesystem::path& file);

  int WaitingCount() const { return static_cast<int>(waiting_.size()); }

  // Answers the requests made before this frame.
  void Update();
  // Drops waiting requests unanswered and frees what only this loader held.
  void Shutdown();

 private:
  struct Request {
    std::string name;
    int priority = 0;
    int frame = 0;
    double startTime = 0.0;
    bool binary = false;
    LoadAssetCallbacks asset;
    LoadBinaryCallbacks bytes;
    std::any userData;
  };
  struct Hold {
    Engine::Ref<Engine::Object> asset;  // reads as null when the database dropped it
    int count = 0;
    std::unique_ptr<Engine::Object> owned;  // assets read from the read-write folder
    bool unloadFromDatabase = false;        // the database loaded it for this loader
  };

  void Enqueue(Request request);
  void Answer(Request& request);
  void AnswerAsset(Request& request, const ResolvedAsset& resolved, float duration);
  void AnswerBinary(Request& request, const ResolvedAsset& resolved, float duration);
  void Fail(Request& request, LoadResourceStatus status, const std::string& message);
  Engine::Object* Acquire(const ResolvedAsset& resolved, LoadResourceStatus& status, std::string& error);

  Resolver resolver_;
  std::vector<Request> waiting_;  // sorted: priority, then age
  // By asset database path, or by file for assets of the read-write folder.
  std::unordered_map<std::string, Hold> holds_;
  int replaced_ = 0;
};

}  // namespace Framework
