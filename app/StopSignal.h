#pragma once

namespace App {

// SIGINT and SIGTERM ask the program to stop after the current frame instead
// of killing it, so that the quit notification still runs and saves.
class StopSignal {
 public:
  static void Install();
  static bool received();
};

}  // namespace App
