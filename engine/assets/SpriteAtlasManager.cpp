/*
 * Hands out atlases by name, at once if registered and otherwise through a queue of waiting
 * callbacks. A request looks in the registered table, then joins an existing queue; only the
 * request that opens a queue asks the handlers or, with none installed, the asset database. Both
 * ways end in Answer, which registers the atlas and empties the queue. Everything shares one state
 * object, used without locking.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/SafeInvoke.h"
#include "engine/platform/ListenerList.h"

namespace Engine {

namespace {

struct AtlasState {
  // An entry can outlast its atlas and then reads as null, so Find reports an unloaded atlas as
  // unknown and it is requested again.
  std::unordered_map<std::string, Ref<SpriteAtlas>> registered;
  ListenerList<const std::string&, SpriteAtlasManager::AtlasCallback> handlers;
  int handlerCount = 0;
  int nextId = 1;
  // Requests waiting for an answer, by atlas name, in request order.
  std::unordered_map<std::string, std::vector<SpriteAtlasManager::AtlasCallback>> pending;
};

AtlasState& State() {
  static AtlasState state;
  return state;
}

// Registers the answer and serves every request queued under the name.
void Answer(const std::string& atlasName, SpriteAtlas* atlas) {
  AtlasState& state = State();
  // A null answer registers nothing but still releases the queue with null, so a later request
  // asks afresh.
  if (atlas) state.registered[atlasName] = Ref<SpriteAtlas>(atlas);
  const auto it = state.pending.find(atlasName);
  if (it == state.pending.end()) return;
  // The queue leaves the table before any callback runs, so a callback may request the same name
  // without disturbing this loop.
  const std::vector<SpriteAtlasManager::AtlasCallback> waiting = std::move(it->second);
  state.pending.erase(it);
  for (const auto& callback : waiting) SafeInvoke([&] { callback(atlas); });
}

}  // namespace

void SpriteAtlasManager::RequestAtlas(const std::string& atlasName, AtlasCallback onReady) {
  if (!onReady) return;
  if (SpriteAtlas* atlas = Find(atlasName)) {
    SafeInvoke([&] { onReady(atlas); });
    return;
  }
  AtlasState& state = State();
  if (const auto it = state.pending.find(atlasName); it != state.pending.end()) {
    it->second.push_back(std::move(onReady));
    return;
  }
  // Queued before asking, because a handler may answer inside Invoke and Answer serves only what
  // is already pending.
  state.pending[atlasName].push_back(std::move(onReady));
  if (state.handlerCount == 0) {
    const std::string path = AssetDatabase::FindAtlasPath(atlasName);
    Answer(atlasName, path.empty() ? nullptr : AssetDatabase::LoadAtlas(path));
    return;
  }
  // Only the first answer counts, whichever handler gives it.
  auto answered = std::make_shared<bool>(false);
  // The name is captured by value because the answer may come after this call has returned.
  state.handlers.Invoke(atlasName, [atlasName, answered](SpriteAtlas* atlas) {
    if (*answered) return;
    *answered = true;
    Answer(atlasName, atlas);
  });
}

int SpriteAtlasManager::AddAtlasRequested(AtlasRequested handler) {
  AtlasState& state = State();
  const int id = state.nextId++;
  // An empty handler uses up an id but is not counted, so it does not turn off the database
  // fallback.
  if (handler) {
    state.handlers.Add(id, std::move(handler));
    ++state.handlerCount;
  }
  return id;
}

void SpriteAtlasManager::RemoveAtlasRequested(int id) {
  if (State().handlers.Remove(id)) --State().handlerCount;
}

int SpriteAtlasManager::AtlasRequestedCount() { return State().handlerCount; }

void SpriteAtlasManager::Register(SpriteAtlas* atlas) {
  if (atlas) State().registered[atlas->name()] = Ref<SpriteAtlas>(atlas);
}

SpriteAtlas* SpriteAtlasManager::Find(const std::string& atlasName) {
  const auto& registered = State().registered;
  const auto it = registered.find(atlasName);
  return it == registered.end() ? nullptr : it->second.get();
}

bool SpriteAtlasManager::IsPending(const std::string& atlasName) { return State().pending.contains(atlasName); }

void SpriteAtlasManager::Reset() { State() = AtlasState(); }

}  // namespace Engine
