#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

// The contents of a text or binary file ("Foo.txt", "Foo.bytes", "Foo.xml"):
// text() and bytes() are the same bytes.
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::string contents) : contents_(std::move(contents)) { SetName(std::move(name)); }

  const std::string& text() const { return contents_; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(contents_.data()), contents_.size()};
  }

 private:
  std::string contents_;
};

}  // namespace Engine
