/*
 * Turns the JSON text of a version list into checked entries and back. Parse reads the root
 * object, then hands each array item to ReadResource, which uses ReadLength and ReadHash for the
 * numbers. The first bad item ends the parse with a message in `error`, so a caller gets the full
 * list or nothing. ToJson writes hash codes in the signed form that ReadHash turns back into the
 * same bits.
 */
#include "framework/resource/VersionList.h"

#include <limits>
#include <unordered_set>

#include "framework/utility/JsonHelper.h"

namespace Framework {

namespace {

// Accepts a hash code in signed or unsigned form and keeps its 32 bits; `hash` is left untouched
// when the answer is false.
bool ReadHash(const Json& object, const char* key, uint32_t& hash) {
  const Json* value = JsonHelper::Find(object, key);
  if (!value || !value->is_number_integer()) return false;
  if (value->is_number_unsigned()) {
    const auto number = value->get<uint64_t>();
    if (number > std::numeric_limits<uint32_t>::max()) return false;
    hash = static_cast<uint32_t>(number);
    return true;
  }
  const auto number = value->get<int64_t>();
  if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<uint32_t>::max()) return false;
  // A negative number wraps modulo 2^32 to the CRC's bits: -1430532899 becomes 2864434397.
  hash = static_cast<uint32_t>(number);
  return true;
}

// The default of -1 makes an absent member fail the same test as a negative length; 0 passes.
bool ReadLength(const Json& object, const char* key, int64_t& length) {
  length = JsonHelper::Get<int64_t>(object, key, -1);
  return length >= 0;
}

std::optional<VersionListResource> ReadResource(const Json& item, std::string& error) {
  VersionListResource resource;
  resource.Name = JsonHelper::Get<std::string>(item, "Name", "");
  const std::string where = "Resource '" + resource.Name + "' of the version list ";
  if (resource.Name.empty()) {
    error = "A resource of the version list has no name.";
    return std::nullopt;
  }
  // Groups is optional: without it the resource belongs to no group, but once present it must be
  // an array of texts.
  if (const Json* groups = JsonHelper::Find(item, "Groups")) {
    if (!groups->is_array()) {
      error = where + "has no group array.";
      return std::nullopt;
    }
    for (const Json& group : *groups) {
      if (!group.is_string()) {
        error = where + "has a group that is not a text.";
        return std::nullopt;
      }
      resource.Groups.push_back(group.get<std::string>());
    }
  }
  if (!ReadLength(item, "Length", resource.Length) || !ReadLength(item, "ZipLength", resource.ZipLength)) {
    error = where + "has no valid length.";
    return std::nullopt;
  }
  if (!ReadHash(item, "HashCode", resource.HashCode) || !ReadHash(item, "ZipHashCode", resource.ZipHashCode)) {
    error = where + "has no valid hash code.";
    return std::nullopt;
  }
  return resource;
}

}  // namespace

std::optional<VersionList> VersionList::Parse(const std::string& text, std::string& error) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // test turns into an error.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "The version list is not a JSON object.";
    return std::nullopt;
  }
  VersionList list;
  list.ApplicableGameVersion = JsonHelper::Get<std::string>(root, "ApplicableGameVersion", "");
  const Json* version = JsonHelper::Find(root, "InternalResourceVersion");
  const Json* resources = JsonHelper::Find(root, "Resources");
  if (!version || !version->is_number_integer() || !resources || !resources->is_array()) {
    error = "The version list has no internal resource version or no resource array.";
    return std::nullopt;
  }
  list.InternalResourceVersion = JsonHelper::Get<int>(root, "InternalResourceVersion", 0);
  std::unordered_set<std::string> names;
  for (const Json& item : *resources) {
    std::optional<VersionListResource> resource = ReadResource(item, error);
    if (!resource) return std::nullopt;
    // insert answers false for a name already seen; the comparison is exact, so names differing
    // only in case count as two.
    if (!names.insert(resource->Name).second) {
      error = "Resource '" + resource->Name + "' is listed twice in the version list.";
      return std::nullopt;
    }
    list.Resources.push_back(std::move(*resource));
  }
  return list;
}

std::string VersionList::ToJson() const {
  Json resources = Json::array();
  for (const VersionListResource& resource : Resources) {
    // Hash codes above 2147483647 come out negative: 2864434397 is written as -1430532899.
    resources.push_back({{"Name", resource.Name},
                         {"Groups", resource.Groups},
                         {"Length", resource.Length},
                         {"HashCode", static_cast<int32_t>(resource.HashCode)},
                         {"ZipLength", resource.ZipLength},
                         {"ZipHashCode", static_cast<int32_t>(resource.ZipHashCode)}});
  }
  const Json root = {{"ApplicableGameVersion", ApplicableGameVersion},
                     {"InternalResourceVersion", InternalResourceVersion},
                     {"Resources", resources}};
  return JsonHelper::Dump(root);
}

}  // namespace Framework
