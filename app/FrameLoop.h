#pragma once

#include "app/Devices.h"
#include "app/Options.h"

namespace App {

// Runs the frame loop until the game quits, a stop signal arrives or the
// --frames count is reached. Each frame handles the window's events, hands
// the audio device to a new sound component, and ticks the engine, whose
// render phase draws the scene on the run's render device (SceneRenderer).
// A headless run with --frames ticks frames of 1/60 s back to back; every
// other run follows the real clock, paced by FramePacer.
void RunFrameLoop(const Options& options, Devices& devices);

}  // namespace App
