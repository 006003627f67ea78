#pragma once

#include <string>

#include "engine/assets/Material.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

// A material from its file (".mat.json"):
//   {"shader": "UI/Default",
//    "floats": {"_Brightness": 1}, "colors": {"_Color": "#FFFFFFFF"},
//    "textures": {"_MainTex": "Texture/Stripes.png"},
//    "mainTextureOffset": [0, 0], "mainTextureScale": [1, 1], "wrap": "repeat"}
// Every member is optional; colours are "#RRGGBB(AA)" or [r, g, b, a];
// "wrap" is "repeat" or "clamp". Textures load through the asset database.
bool ReadMaterial(const TemplateJson& json, Material& out, std::string& error);

}  // namespace Engine
