#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

// The version list of the updatable resource mode: which resources make up
// one internal resource version, and how to check each download.
//
// It is a JSON text (UTF-8), served gzip-compressed as
// "<UpdatePrefixUri>/VersionList.json.gz" and kept uncompressed in the
// read-write folder as ".resource/VersionList.json":
//
//   {
//     "ApplicableGameVersion": "1.0.3",
//     "InternalResourceVersion": 12,
//     "Resources": [
//       { "Name": "DataTables/Txt/StageInfo.txt", "Groups": ["Base"],
//         "Length": 2048, "HashCode": 305419896,
//         "ZipLength": 611, "ZipHashCode": -1430532899 }
//     ]
//   }
//
// Name: the file below the resource root ("Assets/GameMain/QResources/" +
// Name is its asset path), checked by ResourceName::Refusal before use.
// Groups: the resource groups it belongs to ("Base", "Music"; may be empty).
// Length and HashCode: byte length and CRC-32 of the file itself.
// ZipLength and ZipHashCode: the same of its gzip download, served as
// "<UpdatePrefixUri>/<Name>.gz". Hash codes are written as signed 32-bit
// numbers (the CRC's bits); unsigned values up to 2^32 - 1 are read too.
// Names are unique; unknown members are skipped.
struct VersionListResource {
  std::string Name;
  std::vector<std::string> Groups;
  int64_t Length = 0;
  uint32_t HashCode = 0;
  int64_t ZipLength = 0;
  uint32_t ZipHashCode = 0;
};

class VersionList {
 public:
  std::string ApplicableGameVersion;
  int InternalResourceVersion = 0;
  std::vector<VersionListResource> Resources;

  // The list in `text`, or nothing with `error` set when the text is not a
  // version list (malformed JSON, a missing or mistyped member, a negative
  // length, a repeated name).
  static std::optional<VersionList> Parse(const std::string& text, std::string& error);
  std::string ToJson() const;
};

}  // namespace Framework
