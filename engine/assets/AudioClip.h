#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

// A sound file; the audio device opens it by path when it plays.
class AudioClip final : public Object {
 public:
  AudioClip(std::string name, std::string filePath, std::optional<double> length)
      : filePath_(std::move(filePath)), length_(length) {
    SetName(std::move(name));
  }

  const std::string& filePath() const { return filePath_; }
  // Seconds, when the file's headers tell it; 0 otherwise.
  float length() const { return length_ ? static_cast<float>(*length_) : 0.0f; }
  bool lengthKnown() const { return length_.has_value(); }

 private:
  std::string filePath_;
  std::optional<double> length_;
};

}  // namespace Engine
