/*
 * Turns a requested path into the one to write, refusing those that resolve outside the root. Root
 * and target are both made canonical and then compared step by step, not as text.
 */
#include "framework/download/DownloadPath.h"

#include <algorithm>
#include <system_error>

#include "framework/download/DownloadFile.h"

namespace Framework {

namespace {

std::filesystem::path Canonical(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  // An empty result makes IsBelow false, so a path that cannot be resolved is refused.
  if (ec) return {};
  // "/a/b/" ends in an empty step; drop it so that steps compare alike.
  if (canonical.has_relative_path() && canonical.filename().empty()) canonical = canonical.parent_path();
  return canonical;
}

// Whether `path` lies strictly below `root`; both canonical.
bool IsBelow(const std::filesystem::path& root, const std::filesystem::path& path) {
  if (root.empty() || path.empty()) return false;
  // Root "/data/dl" against "/data/dl2/x" stops at "dl", before the root's end, so it is not
  // below. The root itself matches fully but has no step left over, and fails too.
  auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end() && pathAt != path.end();
}

}  // namespace

std::optional<std::filesystem::path> ResolveDownloadPath(const std::filesystem::path& root,
                                                         const std::string& downloadPath, std::string& error) {
  const std::filesystem::path asked(downloadPath);
  if (root.empty()) return asked;
  // Looked for in the path as asked, since resolving folds such steps away: "a/../b" is refused
  // although it would end inside the root.
  const bool climbs = std::any_of(asked.begin(), asked.end(), [](const auto& step) { return step == ".."; });
  const std::filesystem::path full = asked.is_absolute() ? asked : root / asked;
  const std::filesystem::path canonicalRoot = Canonical(root);
  const std::filesystem::path target = Canonical(full);
  if (climbs || !IsBelow(canonicalRoot, target) ||
      !IsBelow(canonicalRoot, Canonical(DownloadFile::TempPathOf(full)))) {
    error = "Download path '" + downloadPath + "' is outside the download folder.";
    return std::nullopt;
  }
  return target;
}

}  // namespace Framework
