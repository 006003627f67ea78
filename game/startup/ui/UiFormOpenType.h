#pragma once

#include <cstdint>

namespace QZ::Main {

// How the form open queue opens a form: at once, at the tail of the queue,
// or at its head.
enum class UiFormOpenType : int32_t {
  Immediately = 0,
  Queue = 1,
  QueueJumping = 2,
};

}  // namespace QZ::Main
