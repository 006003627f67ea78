#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/QZInstance.h"

namespace QZ {

// Text files of lines in a folder. File names must be plain relative names
// (no "..", no absolute path): a bad name is logged and refused.
class FilesDataManager : public QZInstance<FilesDataManager> {
 public:
  // The packaged-assets address of the original phone build; read by nothing.
  static std::string PathURL();
  std::string filepath;

  // In the persistent-data folder.
  bool CreateFile(const std::string& name, const std::string& info);
  // Appends `info` and a line end to path/name, making the file when it is
  // missing. The file is rewritten atomically (the previous copy is kept).
  bool CreateFile(const std::string& path, const std::string& name, const std::string& info);
  // The file's lines; nothing when it cannot be opened.
  std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);
  bool DeleteFile(const std::string& path, const std::string& name);

 protected:
  FilesDataManager();
};

}  // namespace QZ
