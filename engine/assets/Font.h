#pragma once

#include <string>

#include "engine/core/Object.h"

namespace Engine {

// A font file. The text renderer opens the file by its path; the family name
// is the file's name without extension.
class Font final : public Object {
 public:
  Font(std::string familyName, std::string filePath, int defaultSize = 14)
      : familyName_(std::move(familyName)), filePath_(std::move(filePath)), defaultSize_(defaultSize) {
    SetName(familyName_);
  }

  const std::string& familyName() const { return familyName_; }
  const std::string& filePath() const { return filePath_; }
  int defaultSize() const { return defaultSize_; }

 private:
  std::string familyName_;
  std::string filePath_;
  int defaultSize_;
};

}  // namespace Engine
