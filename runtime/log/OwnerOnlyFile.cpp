#include "runtime/log/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace QZ {

std::unique_ptr<std::ofstream> OpenOwnerOnlyFile(const std::filesystem::path& file, std::ios::openmode mode) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = file.parent_path();
  fs::create_directories(folder, ec);
  if (ec) return nullptr;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  if (ec) return nullptr;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  // A file that was there before keeps its contents until the stream opens
  // it; whatever its mode was, it is the owner's alone from now on.
  const bool owned = ::fchmod(fd, 0600) == 0;
  ::close(fd);
  if (!owned) return nullptr;
  auto stream = std::make_unique<std::ofstream>(file, mode | std::ios::out);
  if (!*stream) return nullptr;
  return stream;
}

}  // namespace QZ
