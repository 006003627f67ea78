#pragma once

#include <ostream>
#include <string>

namespace Tools {

// Validates every template (".prefab.json", ".scene.json") under the resource
// root `contentRoot` against the component registry, and loads every atlas
// index, material and animation file there. Each fault is one line on `out`;
// returns the number of faults.
int CheckContent(const std::string& contentRoot, std::ostream& out);

}  // namespace Tools
