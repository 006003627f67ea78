/*
 * Builds animation clips from parsed JSON, checking shape and types and stopping at the first
 * problem with its reason in `error`. Optional members pass through one typed reader, and curve
 * keys and events are put in time order. A single clip is built aside and handed over only when
 * complete, while the file-level reader appends clips straight to its output.
 */
#include "engine/assets/AnimationClipJson.h"

#include <algorithm>
#include <optional>

#include "engine/core/JsonNumbers.h"

namespace Engine {

namespace {

// A member of the wanted JSON type, or `fallback` when absent; false when
// present with another type.
template <class V>
bool Member(const TemplateJson& json, const char* key, V& out, std::string& error) {
  const auto it = json.find(key);
  // An absent member is a success and leaves `out` untouched, so the field keeps the default it
  // already had. A present null is not absent and fails for a bool or string.
  if (it == json.end()) return true;
  std::optional<V> value;
  if constexpr (std::is_same_v<V, bool>) {
    if (it->is_boolean()) value = it->get<bool>();
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (it->is_string()) value = it->get<std::string>();
  } else {
    value = NumberAs<V>(*it);
  }
  if (!value) {
    error = std::string("clip member '") + key + "' has the wrong type";
    return false;
  }
  out = std::move(*value);
  return true;
}

bool ReadCurve(const TemplateJson& json, AnimationCurve& curve, std::string& error) {
  if (!json.is_object()) {
    error = "a clip curve must be an object";
    return false;
  }
  if (!Member(json, "path", curve.path, error) || !Member(json, "property", curve.property, error)) return false;
  const auto keys = json.find("keys");
  // Keys are required, unlike path and property, but an empty list passes.
  if (keys == json.end() || !keys->is_array()) {
    error = "a clip curve needs a list of [time, value] keys";
    return false;
  }
  for (const TemplateJson& key : *keys) {
    float timeAndValue[2];
    if (!JsonFloats(key, timeAndValue, 2)) {
      error = "a curve key must be [time, value]";
      return false;
    }
    curve.keys.push_back({timeAndValue[0], timeAndValue[1]});
  }
  // Keys may be listed in any order. The stable sort keeps file order for equal times: [0.4, 1],
  // [0, 0], [0.4, 2] becomes 0, 1, 2 by value.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return true;
}

bool ReadEvent(const TemplateJson& json, AnimationEvent& event, std::string& error) {
  // Only presence is checked here; the type of "function" is left to Member below.
  if (!json.is_object() || !json.contains("function")) {
    error = "a clip event must be an object with a \"function\"";
    return false;
  }
  return Member(json, "time", event.time, error) && Member(json, "function", event.functionName, error) &&
         Member(json, "string", event.stringParameter, error) && Member(json, "float", event.floatParameter, error) &&
         Member(json, "int", event.intParameter, error);
}

}  // namespace

bool ReadAnimationClip(const TemplateJson& json, AnimationClip& out, std::string& error) {
  if (!json.is_object() || !json.contains("name")) {
    error = "a clip must be an object with a \"name\"";
    return false;
  }
  AnimationClip clip;
  if (!Member(json, "name", clip.name, error) || !Member(json, "length", clip.length, error) ||
      !Member(json, "loop", clip.loop, error)) {
    return false;
  }
  if (const auto frames = json.find("frames"); frames != json.end()) {
    if (!frames->is_array()) {
      error = "clip frames must be a list of sprite paths";
      return false;
    }
    for (const TemplateJson& frame : *frames) {
      if (!frame.is_string()) {
        error = "clip frames must be a list of sprite paths";
        return false;
      }
      clip.frames.push_back(frame.get<std::string>());
    }
  }
  for (const char* list : {"curves", "events"}) {
    const auto items = json.find(list);
    if (items == json.end()) continue;
    if (!items->is_array()) {
      error = std::string("clip ") + list + " must be a list";
      return false;
    }
    for (const TemplateJson& item : *items) {
      // The first letter tells "curves" from "events". The entry is added before it is read, and a
      // failure drops it along with the local clip.
      const bool ok = list[0] == 'c' ? ReadCurve(item, clip.curves.emplace_back(), error)
                                     : ReadEvent(item, clip.events.emplace_back(), error);
      if (!ok) return false;
    }
  }
  std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  out = std::move(clip);
  return true;
}

bool ReadAnimationClipData(const TemplateJson& json, AnimationClipData& out, std::string& error) {
  if (json.is_object() && json.contains("clips")) {
    if (!json["clips"].is_array()) {
      error = "\"clips\" must be a list";
      return false;
    }
    // After a failure `out` still holds the clips read so far plus the failed one, so a caller
    // must discard it, as LoadJsonAsset does.
    for (const TemplateJson& item : json["clips"]) {
      if (!ReadAnimationClip(item, out.clips.emplace_back(), error)) return false;
    }
    return true;
  }
  return ReadAnimationClip(json, out.clips.emplace_back(), error);
}

}  // namespace Engine
