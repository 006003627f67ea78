#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Framework {

// Where a download asked for at `downloadPath` is written. With an empty
// root the path is taken as given. With a root, a relative path is taken
// below it, and the path is refused (nothing returned, `error` set) when it
// names a ".." step or when it, or its temporary file, would resolve
// outside the root once existing links are followed.
std::optional<std::filesystem::path> ResolveDownloadPath(const std::filesystem::path& root,
                                                         const std::string& downloadPath, std::string& error);

}  // namespace Framework
