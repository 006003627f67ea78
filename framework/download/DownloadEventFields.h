#pragma once

#include <any>
#include <cstdint>
#include <string>

namespace Framework {

// What the start, update and success events of a download carry.
struct DownloadEventFields {
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;
  std::any UserData;

  void ClearFields() { *this = DownloadEventFields{}; }
};

}  // namespace Framework
