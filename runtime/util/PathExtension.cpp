/*
 * Joins path parts and converts between asset paths and system paths by cutting a prefix of fixed
 * length and joining the rest to the other root. Both conversions go through Combine, which
 * settles the separators.
 */
#include "runtime/util/PathExtension.h"

#include <algorithm>

#include "engine/platform/Application.h"

namespace QZ {

std::string PathExtension::Combine(std::vector<std::string> paths) {
  if (paths.empty()) return {};
  for (auto& part : paths) std::replace(part.begin(), part.end(), ObsoleteDirectorySeparatorChar, DirectorySeparatorChar);
  std::string out = paths[0];
  for (size_t i = 1; i < paths.size(); ++i) {
    const std::string& part = paths[i];
    const bool prevSlash = !out.empty() && out.back() == '/';
    const bool partSlash = !part.empty() && part.front() == '/';
    // At most one slash is dropped, so "a/" and "/b" give "a/b". An empty part still adds a
    // separator: "a" and "" give "a/".
    if (prevSlash) {
      out += partSlash ? part.substr(1) : part;
    } else {
      if (!partSlash) out += '/';
      out += part;
    }
  }
  return out;
}

std::string PathExtension::Assets2SystemPath(const std::string& assetPath) {
  return Combine({Engine::Application::dataPath(), assetPath.size() > 6 ? assetPath.substr(6) : std::string()});
}

std::string PathExtension::System2AssetsPath(const std::string& systemPath) {
  // Only the length of the data path is used and the prefix is not compared, so systemPath has to
  // start with the data path.
  const size_t n = Engine::Application::dataPath().size();
  return Combine({mAssetsFloderName, systemPath.size() > n ? systemPath.substr(n) : std::string()});
}

bool PathExtension::IsSafeRelativeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  size_t start = 0;
  // The bound includes name.size() so that a trailing separator yields an empty last part: "a/" is
  // rejected.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace QZ
