/*
 * Wraps JSON reading, writing and lookup so that malformed text and absent members come back as
 * empty results.
 */
#include "framework/utility/JsonHelper.h"

#include <charconv>

#include "framework/base/Log.h"

namespace Framework {

std::optional<Json> JsonHelper::Parse(std::string_view text, std::string_view context) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    Log::Warning("JSON parse failure" + (context.empty() ? std::string() : " in '" + std::string(context) + "'") +
                 ": " + e.what());
    return std::nullopt;
  }
}

std::string JsonHelper::Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The pointer refers into `object`, so it must not be used after that object is changed or
// destroyed.
const Json* JsonHelper::Find(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(std::string(key));
  return it == object.end() ? nullptr : &*it;
}

double JsonHelper::FromFloat(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  // The widened value stays as the result if the conversion to text fails.
  double result = value;
  if (error == std::errc()) std::from_chars(buffer, end, result);
  return result;
}

}  // namespace Framework
