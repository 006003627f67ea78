#pragma once

#include <string>

#include "engine/assets/AnimationClip.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

// A clip from its JSON form:
//   {"name": "Win", "length": 1.0, "loop": false,
//    "frames": ["Atlas/Sprite", ...],
//    "curves": [{"path": "Main", "property": "localScale.x", "keys": [[0, 0], [0.4, 1]]}],
//    "events": [{"time": 0.5, "function": "OnWin", "string": "", "float": 0, "int": 0}]}
// Only "name" is required. False, with the reason in `error`, when malformed.
bool ReadAnimationClip(const TemplateJson& json, AnimationClip& out, std::string& error);

// An animation file: {"clips": [clip, ...]} or a single clip.
bool ReadAnimationClipData(const TemplateJson& json, AnimationClipData& out, std::string& error);

}  // namespace Engine
