/*
 * Keeps the installed host as an unowned pointer, so callers must check for null.
 */
#include "game/match/MatchEntityHost.h"

namespace QZ::Main {

namespace {
MatchEntityHost* g_current = nullptr;
}

MatchEntityHost* MatchEntityHost::Current() { return g_current; }
void MatchEntityHost::SetCurrent(MatchEntityHost* host) { g_current = host; }

}  // namespace QZ::Main
