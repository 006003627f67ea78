#pragma once

#include <string>

#include "app/Options.h"

namespace App {

// Hands the command line's choices to the engine's platform facts: the data
// folder (created when missing), the random seed, the editor flag and the
// resource root (see FindContentFolder). False with a message when the run
// cannot go on: no content folder, a data folder that cannot be made, a
// screenshot file whose folder is missing or not writable.
bool SetUpPlatform(const Options& options, std::string& error);

}  // namespace App
