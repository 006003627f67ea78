#pragma once

#include <string>

namespace QZ::Main {

// The game's launch scene: the framework's components set up as the game
// uses them (settings file, sound and form groups, the resource mode the
// configuration asks for), the objects of the launch template (the entry,
// the UI camera, the background and the boot loading screen), and the
// procedures with the launch procedure as the entrance. The game entry
// fills the registry on the first frame and enters the launch procedure.
class LaunchScene {
 public:
  static constexpr const char* SceneAsset = "Launcher/Launcher.scene.json";
  // The configuration's custom setting that names the resource mode:
  // "Package" (resources ship with the program) or "Updatable".
  static constexpr const char* ResourceModeSetting = "ResourceMode";

  // False (with the reason) when the configuration asset or the scene
  // template cannot be read.
  static bool Load(std::string& error);
};

}  // namespace QZ::Main
