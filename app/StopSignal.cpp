/*
 * The handler does no more than set a flag, which the loops poll between frames.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace App {

namespace {

// sig_atomic_t can be written whole from within a signal handler.
volatile std::sig_atomic_t g_received = 0;

extern "C" void OnStopSignal(int) { g_received = 1; }

}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::received() { return g_received != 0; }

}  // namespace App
