#include "runtime/util/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/resource/ResourceComponent.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/AssetUtility.h"
#include "runtime/util/PathExtension.h"

namespace fs = std::filesystem;

namespace QZ {

namespace {

std::string EnsureFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

}  // namespace

std::string FileUtils::ReadWritePath() {
  const auto* resource = Framework::FrameworkEntry::GetComponent<Framework::ResourceComponent>();
  return resource ? resource->ReadWritePath() : Framework::ResourceComponent::DefaultReadWritePath();
}

std::string FileUtils::GetCustomPath(const std::string& path) {
  return EnsureFolder(PathExtension::Combine({Engine::Application::persistentDataPath(), path + "/"}));
}

std::string FileUtils::GetReadWritePath(const std::string& path) {
  return EnsureFolder(PathExtension::Combine({ReadWritePath(), path + "/"}));
}

std::string FileUtils::GetFileInReadWritePath(const std::string& fileName) {
  return PathExtension::Combine({ReadWritePath(), fileName});
}

std::vector<std::string> FileUtils::GetFiles(const std::string& path) {
  std::vector<std::string> names;
  const fs::path folder = AssetUtility::ToContentPath("Assets/GameMain/" + path);
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().filename().string();
      if (name.size() >= 5 && name.compare(name.size() - 5, 5, ".meta") == 0) continue;
      names.push_back(name);
    }
  }
  Engine::Debug::Log(std::to_string(names.size()));
  return names;
}

bool FileUtils::IsExists(const std::string& fileName) {
  std::error_code ec;
  return fs::is_regular_file(fileName, ec);
}

void FileUtils::IsNotExistsToCreateDirectory(const std::string& filePath) {
  std::error_code ec;
  if (fs::exists(filePath, ec)) return;
  fs::create_directories(filePath, ec);
  if (ec) throw std::runtime_error("创建目标目录失败：" + ec.message());
}

void FileUtils::CreateFile(const std::string& path, const std::string& contents) {
  Engine::AtomicFile::Write(path, contents);
  QZDebug::Log("创建" + path);
}

void FileUtils::DeleteDirectory(const std::string& path, bool isReadWritePath) {
  const std::string folder = isReadWritePath ? PathExtension::Combine({ReadWritePath(), path + "/"}) : path;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  fs::remove_all(folder, ec);
  QZDebug::Log("Remove:" + folder);
}

void FileUtils::RemoveEmptyDirectory(const std::string& sourcePath) {
  std::error_code ec;
  if (!fs::is_directory(sourcePath, ec)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(sourcePath, ec))
    if (entry.is_regular_file() && entry.path().string().find(".gitkeep") == std::string::npos)
      files.push_back(entry.path());
  for (const auto& f : files) fs::remove(f, ec);
  QZDebug::Log("Remove:" + sourcePath);
  // Deepest folders first, so that a folder emptied by its children goes too.
  std::vector<fs::path> folders;
  for (const auto& entry : fs::recursive_directory_iterator(sourcePath, ec))
    if (entry.is_directory()) folders.push_back(entry.path());
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return a.string().size() > b.string().size();
  });
  for (const auto& d : folders)
    if (fs::is_empty(d, ec)) fs::remove(d, ec);
}

std::string FileUtils::GetPlatformPath() {
  switch (Engine::Application::platform()) {
    case Engine::RuntimePlatform::Android: return "Android";
    case Engine::RuntimePlatform::IPhonePlayer: return "IOS";
    default: return "Windows64";
  }
}

}  // namespace QZ
