#pragma once

#include <string>
#include <vector>

namespace QZ {

// Folder and file helpers. What the original put on shared external
// storage lives in the private data folder here.
class FileUtils {
 public:
  // "<data>/<path>/", made when missing.
  static std::string GetCustomPath(const std::string& path);
  // "<read-write>/<path>/", made when missing.
  static std::string GetReadWritePath(const std::string& path);
  static std::string GetFileInReadWritePath(const std::string& fileName);
  // The resource component's read-write folder ("<data>/res" unless the
  // component sets another, also before the component exists).
  static std::string ReadWritePath();

  // Names of all files under "<content>/../<path>" ("Assets/GameMain/<path>"),
  // all subfolders, without ".meta" files; empty when the folder is missing.
  static std::vector<std::string> GetFiles(const std::string& path);
  static bool IsExists(const std::string& fileName);
  // Throws std::runtime_error("创建目标目录失败：" + reason) when the folder
  // cannot be made.
  static void IsNotExistsToCreateDirectory(const std::string& filePath);
  static void CreateFile(const std::string& path, const std::string& contents);
  static void DeleteDirectory(const std::string& path, bool isReadWritePath);
  static void RemoveEmptyDirectory(const std::string& sourcePath);
  static std::string GetPlatformPath();
};

}  // namespace QZ
