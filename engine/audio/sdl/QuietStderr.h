#pragma once

namespace Engine {

// Sends what is written to the standard error stream to /dev/null for the
// life of the object, then puts the stream back. Sound libraries print their
// own lines there when no device answers; the device says so itself.
class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace Engine
