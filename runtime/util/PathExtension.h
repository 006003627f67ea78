#pragma once

#include <string>
#include <vector>

namespace QZ {

// Joins path parts with "/" (backslashes become "/"), with exactly one "/"
// where two parts meet; a leading "/" of the first part and a trailing "/"
// of the last stay. No part is checked for "..": callers that join names
// from outside validate them first (see IsSafeRelativeName).
class PathExtension {
 public:
  static constexpr char DirectorySeparatorChar = '/';
  static constexpr char ObsoleteDirectorySeparatorChar = '\\';
  static constexpr const char* mAssetsFloderName = "Assets";

  static std::string Combine(std::vector<std::string> paths);
  // The data path joined with the asset path without its first 6 characters.
  static std::string Assets2SystemPath(const std::string& assetPath);
  // "Assets" joined with the system path without the data path's length.
  static std::string System2AssetsPath(const std::string& systemPath);

  // True for a relative name without "..", empty or absolute parts.
  static bool IsSafeRelativeName(const std::string& name);
};

}  // namespace QZ
