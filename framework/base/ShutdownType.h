#pragma once

namespace Framework {

// What happens after the framework shuts its components down.
enum class ShutdownType {
  None = 0,     // only the components are shut down
  Restart = 1,  // the shutdown handler starts the game again
  Quit = 2,     // the shutdown handler ends the application
};

}  // namespace Framework
