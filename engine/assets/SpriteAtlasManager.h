#pragma once

#include <functional>
#include <string>

namespace Engine {

class SpriteAtlas;

// Atlases known by name, and the engine's request for one that is not.
//
// When a template names a sprite of an atlas that is not registered, the
// engine asks for it: every installed "atlas requested" handler gets the
// atlas name and an answer callback, which game code calls (now or on a later
// frame) with the atlas; the answer registers it and serves every request
// queued under the name, in order. While the answer is pending, further
// requests of that name only queue. With no handler installed the asset
// database loads the atlas itself (FindAtlasPath) and answers at once.
class SpriteAtlasManager {
 public:
  using AtlasCallback = std::function<void(SpriteAtlas*)>;
  using AtlasRequested = std::function<void(const std::string& atlasName, AtlasCallback answer)>;

  static void RequestAtlas(const std::string& atlasName, AtlasCallback onReady);

  // Returns an id for RemoveAtlasRequested.
  static int AddAtlasRequested(AtlasRequested handler);
  static void RemoveAtlasRequested(int id);
  // Handlers installed now.
  static int AtlasRequestedCount();

  // Makes the atlas known under its name (the database registers what it loads).
  static void Register(SpriteAtlas* atlas);
  // nullptr when no atlas of that name is registered (or it was unloaded).
  static SpriteAtlas* Find(const std::string& atlasName);
  static bool IsPending(const std::string& atlasName);

  // No atlases, handlers or pending requests. For tests.
  static void Reset();
};

}  // namespace Engine
