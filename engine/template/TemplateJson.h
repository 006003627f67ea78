#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"

namespace Engine {

// Templates keep their keys in authored order: fields are applied, and
// inspector dictionaries filled, in the order the file lists them.
using TemplateJson = nlohmann::ordered_json;

// Reads an array of exactly n numbers that fit a float; false (out
// untouched) otherwise.
inline bool JsonFloats(const TemplateJson& json, float* out, size_t n) {
  if (!json.is_array() || json.size() != n) return false;
  for (const TemplateJson& v : json) {
    if (!NumberAs<float>(v)) return false;
  }
  for (size_t i = 0; i < n; ++i) out[i] = *NumberAs<float>(json[i]);
  return true;
}

}  // namespace Engine
