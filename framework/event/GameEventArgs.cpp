/*
 * Hands out event ids from one counter shared process-wide.
 */
#include "framework/event/GameEventArgs.h"

namespace Framework::Detail {

int NextEventId() {
  static int next = 0x10000000;
  return next++;
}

}  // namespace Framework::Detail
