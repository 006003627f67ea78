/*
 * Queues asset and binary requests and answers them through callbacks on a later frame. Enqueue
 * keeps the queue sorted; Update moves out the requests of earlier frames, and Answer resolves
 * each name and goes on to the asset path, the binary path or Fail. Loaded assets are shared
 * through a table of counted holds, which Acquire raises and UnloadAsset lowers. Binary loads take
 * no hold, as their bytes are read anew for each request.
 */
#include "framework/resource/AssetLoader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SafeInvoke.h"
#include "engine/time/Time.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceFile.h"

namespace Framework {

namespace {

// Called only for names that were not found, so NotReady is the one result that needs its own
// status.
LoadResourceStatus StatusOf(HasAssetResult result) {
  return result == HasAssetResult::NotReady ? LoadResourceStatus::NotReady : LoadResourceStatus::NotExist;
}

}  // namespace

AssetLoader::AssetLoader(Resolver resolver) : resolver_(std::move(resolver)) {}

AssetLoader::~AssetLoader() { Shutdown(); }

void AssetLoader::LoadAsset(const std::string& assetName, int priority, LoadAssetCallbacks callbacks,
                            std::any userData) {
  if (assetName.empty()) throw FrameworkException("Asset name is invalid.");
  Request request;
  request.name = assetName;
  request.priority = priority;
  request.asset = std::move(callbacks);
  request.userData = std::move(userData);
  Enqueue(std::move(request));
}

void AssetLoader::LoadBinary(const std::string& binaryAssetName, LoadBinaryCallbacks callbacks, std::any userData) {
  if (binaryAssetName.empty()) throw FrameworkException("Binary asset name is invalid.");
  // The priority stays at its default of 0, so binaries queue among assets of priority 0 in order
  // of arrival.
  Request request;
  request.name = binaryAssetName;
  request.binary = true;
  request.bytes = std::move(callbacks);
  request.userData = std::move(userData);
  Enqueue(std::move(request));
}

void AssetLoader::Enqueue(Request request) {
  request.frame = Engine::Time::frameCount();
  request.startTime = Engine::Time::realtimeSinceStartupAsDouble();
  // Looks for the first request of strictly lower priority, so equal ones keep their order of
  // arrival. With priorities 5, 0, 0 waiting, a new 5 goes in second and a new 0 goes last.
  const auto after = std::find_if(waiting_.begin(), waiting_.end(),
                                  [&](const Request& other) { return other.priority < request.priority; });
  waiting_.insert(after, std::move(request));
}

void AssetLoader::Update() {
  // Requests made during this frame, in the answers below included, wait for the next one.
  const int frame = Engine::Time::frameCount();
  // Due requests leave the queue before any callback runs: a callback may call LoadAsset, and that
  // insert into waiting_ would invalidate an iterator still walking it. Moving them out front to
  // back keeps the priority order.
  std::vector<Request> due;
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->frame < frame) {
      due.push_back(std::move(*it));
      it = waiting_.erase(it);
    } else {
      ++it;
    }
  }
  for (Request& request : due) Answer(request);
}

void AssetLoader::Answer(Request& request) {
  // The name is resolved now and not when it was queued, so a resource that became ready while the
  // request waited is found.
  const ResolvedAsset resolved = resolver_(request.name);
  if (!resolved.Found()) {
    const bool notReady = resolved.result == HasAssetResult::NotReady;
    Fail(request, StatusOf(resolved.result),
         "Asset '" + request.name + (notReady ? "' is not ready: its resource is not updated yet." : "' does not exist."));
    return;
  }
  // Counts from Enqueue and so includes the wait in the queue, but not the read that follows.
  // Queued at 10.0 and answered at 10.25 gives 0.25.
  const auto duration = static_cast<float>(Engine::Time::realtimeSinceStartupAsDouble() - request.startTime);
  if (request.binary) {
    AnswerBinary(request, resolved, duration);
  } else {
    AnswerAsset(request, resolved, duration);
  }
}

void AssetLoader::AnswerAsset(Request& request, const ResolvedAsset& resolved, float duration) {
  LoadResourceStatus status = LoadResourceStatus::Success;
  std::string error;
  Engine::Object* asset = Acquire(resolved, status, error);
  if (!asset) {
    Fail(request, status, error);
    return;
  }
  if (request.asset.LoadAssetSuccessCallback) {
    Engine::SafeInvoke([&] { request.asset.LoadAssetSuccessCallback(request.name, asset, duration, request.userData); });
  }
}

void AssetLoader::AnswerBinary(Request& request, const ResolvedAsset& resolved, float duration) {
  // The bytes live only until this method returns; a receiver that needs them later must keep its
  // own copy. An empty file is a success with zero bytes, since only a failed read gives no value.
  const std::optional<std::vector<uint8_t>> bytes = ResourceFile::ReadAll(resolved.file);
  if (!bytes) {
    Fail(request, LoadResourceStatus::AssetError,
         "Can not read binary asset '" + request.name + "' from '" + resolved.file.string() + "'.");
    return;
  }
  if (request.bytes.LoadBinarySuccessCallback) {
    Engine::SafeInvoke(
        [&] { request.bytes.LoadBinarySuccessCallback(request.name, *bytes, duration, request.userData); });
  }
}

void AssetLoader::Fail(Request& request, LoadResourceStatus status, const std::string& message) {
  // The binary flag picks the callback set that belongs to the request. Without a failure callback
  // the message goes to the log, so the failure still leaves a trace.
  const auto& assetFailure = request.asset.LoadAssetFailureCallback;
  const auto& binaryFailure = request.bytes.LoadBinaryFailureCallback;
  if (!request.binary && assetFailure) {
    Engine::SafeInvoke([&] { assetFailure(request.name, status, message, request.userData); });
  } else if (request.binary && binaryFailure) {
    Engine::SafeInvoke([&] { binaryFailure(request.name, status, message, request.userData); });
  } else {
    Log::Error(message);
  }
}

// Returns the asset with one more hold on it, or null with status and error filled in. Downloaded
// assets are keyed by file path and shipped ones by content name, so the two kinds of the same
// resource never share an entry.
Engine::Object* AssetLoader::Acquire(const ResolvedAsset& resolved, LoadResourceStatus& status, std::string& error) {
  const bool readWrite = resolved.InReadWrite();
  const std::string key = readWrite ? resolved.file.string() : resolved.contentName;
  Hold& hold = holds_[key];
  // A counted entry whose asset now reads as null was dropped by the database. It is reset below
  // and loaded afresh, with its count starting again at 1.
  if (hold.count > 0 && hold.asset) {
    ++hold.count;
    return hold.asset.get();
  }
  hold = Hold{};
  const std::string from = "' from '" + resolved.file.string() + "'.";
  if (readWrite) {
    hold.owned = Engine::AssetDatabase::LoadFileAt(resolved.file.string(), resolved.contentName);
    hold.asset = hold.owned.get();
    if (!hold.asset) {
      status = LoadResourceStatus::AssetError;
      error = "Can not load asset '" + resolved.contentName + from;
    }
  } else {
    // Must be asked before Load, because afterwards it would no longer show who brought the asset
    // in. An asset that was already loaded stays in the database when the last hold here is
    // released.
    hold.unloadFromDatabase = !Engine::AssetDatabase::IsLoaded(resolved.contentName);
    hold.asset = Engine::AssetDatabase::Load(resolved.contentName);
    if (!hold.asset) {
      status = LoadResourceStatus::AssetError;
      error = "Can not load asset '" + resolved.contentName + from;
    }
  }
  if (!hold.asset) {
    // The lookup above inserted an entry for the key, so a failed load has to take it out again.
    holds_.erase(key);
    return nullptr;
  }
  hold.count = 1;
  return hold.asset.get();
}

bool AssetLoader::UnloadAsset(Engine::Object* asset) {
  if (!asset) return false;
  // The table is keyed by name or path, so finding an asset by its pointer means walking the
  // entries.
  const auto it = std::find_if(holds_.begin(), holds_.end(),
                               [asset](const auto& entry) { return entry.second.asset.get() == asset; });
  if (it == holds_.end()) return false;
  Hold& hold = it->second;
  // Two loads of one asset make a count of 2: the first unload returns here with 1 left, the
  // second goes on to free it. The key is still needed for Unload, so the entry is erased last;
  // that also destroys an owned asset.
  if (--hold.count > 0) return true;
  if (hold.unloadFromDatabase) Engine::AssetDatabase::Unload(it->first);
  holds_.erase(it);
  return true;
}

void AssetLoader::ForgetFile(const std::filesystem::path& file) {
  // Holders keep the old asset until they unload it (it moves to a key no
  // load asks for); the next load reads the new file.
  auto node = holds_.extract(file.string());
  if (node.empty()) return;
  // The counter keeps renamed keys distinct when one file is replaced repeatedly: the first
  // replacement gets the suffix 1 after the line break, the next 2, whichever file it concerns.
  // Moving the map node leaves the Hold in place, so UnloadAsset still finds the old asset by
  // pointer.
  node.key().append("\n").append(std::to_string(++replaced_));
  holds_.insert(std::move(node));
}

void AssetLoader::Shutdown() {
  waiting_.clear();
  for (auto& [key, hold] : holds_) {
    // Only entries loaded by content name carry this flag, so the key is the name the database
    // knows. Owned assets are freed by the clear below.
    if (hold.unloadFromDatabase && hold.asset) Engine::AssetDatabase::Unload(key);
  }
  holds_.clear();
}

}  // namespace Framework
