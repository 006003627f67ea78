#pragma once

#include <string>

#include "framework/resource/VersionList.h"

namespace Framework {

// One resource of the checked version list and where its current version is.
struct ResourceEntry {
  enum class Location {
    NeedUpdate,  // to be downloaded
    Package,     // the shipped file under the content folder is current
    ReadWrite,   // the downloaded file in the read-write folder is current
  };

  VersionListResource info;
  Location location = Location::NeedUpdate;
  // Why the name is refused ("" when it is not): such a resource is never
  // looked for on disk and its update fails.
  std::string refusal;

  bool Ready() const { return location != Location::NeedUpdate; }
};

}  // namespace Framework
