#pragma once

#include <string>

#include "app/Devices.h"
#include "app/Options.h"

namespace App {

// Starts a new engine run with the game's launch scene, then runs the frame
// loop until the game quits, a stop signal arrives or the --frames count is
// reached. False (with the reason) when the launch scene cannot be loaded. Each frame handles the window's events, hands
// the audio device to a new sound component, and ticks the engine, whose
// render phase draws the scene on the run's render device (SceneRenderer).
// A headless run with --frames ticks frames of 1/60 s back to back; every
// other run follows the real clock, paced by FramePacer.
bool RunFrameLoop(const Options& options, Devices& devices, std::string& error);

// Ends the engine run: the scene and the framework's components go before
// the program's statics do.
void EndRun();

}  // namespace App
