#pragma once

#include <nlohmann/json.hpp>

namespace Engine {

// Templates keep their keys in authored order: fields are applied, and
// inspector dictionaries filled, in the order the file lists them.
using TemplateJson = nlohmann::ordered_json;

}  // namespace Engine
