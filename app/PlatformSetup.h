#pragma once

#include <string>

#include "app/Options.h"

namespace App {

// Hands the command line's choices to the engine's platform facts: the data
// folder (created when missing), the random seed, the editor flag and the
// resource root. False with a message when the run cannot go on.
bool SetUpPlatform(const Options& options, std::string& error);

}  // namespace App
