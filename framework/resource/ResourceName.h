#pragma once

#include <string>

namespace Framework {

// Rules for the names of resources in a version list. A name is a relative
// path below the read-write folder, "/"-separated ("Music/Theme.ogg").
class ResourceName {
 public:
  // Why the name may not be used as a file below the read-write folder, or
  // "" when it may. Refused: empty names, absolute paths, backslashes,
  // control characters, empty steps ("a//b", a trailing "/"), "." and ".."
  // steps, and steps starting with "." (that keeps the updater's own
  // ".resource" folder out of reach).
  static std::string Refusal(const std::string& name);

  // The name of the `variant` form of a file: the variant goes before the
  // first "." of the file name, so that the ending still tells the kind:
  // ("UI/Home.prefab.json", "en-us") -> "UI/Home.en-us.prefab.json".
  static std::string WithVariant(const std::string& name, const std::string& variant);

  // The name as the path part of an address: every byte that is not a
  // letter, digit, "-", ".", "_", "~" or "/" is percent-encoded.
  static std::string UriPath(const std::string& name);
};

}  // namespace Framework
