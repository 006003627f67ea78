#pragma once

#include "app/Options.h"

namespace App {

// Runs the frame loop without a window. With --frames it ticks that many
// frames of 1/60 s back to back; without, it runs on the real clock at the
// target frame rate, sleeping between frames. Either way it stops early when
// the game quits or a stop signal arrives.
void RunHeadless(const Options& options);

}  // namespace App
