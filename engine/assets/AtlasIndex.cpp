/*
 * Converts an atlas index between JSON and AtlasIndex. Reading goes from the shared defaults to
 * the pages and then the sprites, because each sprite is checked against both. The result is
 * handed over only when everything passes. Writing leaves out optional sprite values that the
 * reader would fill in with the same result.
 */
#include "engine/assets/AtlasIndex.h"

#include <optional>
#include <set>

#include "engine/core/JsonNumbers.h"

namespace Engine {

namespace {

std::optional<float> PositiveFloat(const TemplateJson& json) {
  const auto v = NumberAs<float>(json);
  // Zero is refused along with negative numbers.
  if (!v || *v <= 0.0f) return std::nullopt;
  return v;
}

bool ReadEntry(const TemplateJson& json, float defaultPpu, AtlasIndex::Entry& entry, std::string& error) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string()) {
    error = "a sprite needs a \"name\"";
    return false;
  }
  entry.name = json["name"].get<std::string>();
  // Starts from the atlas-wide value; the sprite's own number, if present, replaces it below.
  entry.pixelsPerUnit = defaultPpu;
  // Returns false so that a failed check can set the message and leave in one statement.
  const auto bad = [&](const char* what) {
    error = "sprite '" + entry.name + "': " + what;
    return false;
  };
  // Writes four floats starting at x, so this relies on Rect keeping x, y, width and height next
  // to each other in that order. Pivot and border below are filled the same way.
  if (!json.contains("rect") || !JsonFloats(json["rect"], &entry.rect.x, 4)) return bad("\"rect\" must be [x, y, w, h]");
  if (json.contains("page")) {
    const auto page = NumberAs<int>(json["page"]);
    if (!page) return bad("\"page\" must be a whole number");
    entry.page = *page;
  }
  if (json.contains("pivot") && !JsonFloats(json["pivot"], &entry.pivot.x, 2)) return bad("\"pivot\" must be [x, y]");
  if (json.contains("border") && !JsonFloats(json["border"], &entry.border.x, 4)) return bad("\"border\" must be [l, b, r, t]");
  if (json.contains("pixelsPerUnit")) {
    const auto ppu = PositiveFloat(json["pixelsPerUnit"]);
    if (!ppu) return bad("\"pixelsPerUnit\" must be a positive number");
    entry.pixelsPerUnit = *ppu;
  }
  return true;
}

}  // namespace

bool ReadAtlasIndex(const TemplateJson& json, AtlasIndex& out, std::string& error) {
  if (!json.is_object()) {
    error = "the atlas index must be an object";
    return false;
  }
  AtlasIndex index;
  if (json.contains("name") && json["name"].is_string()) index.name = json["name"].get<std::string>();
  if (json.contains("pixelsPerUnit")) {
    const auto ppu = PositiveFloat(json["pixelsPerUnit"]);
    if (!ppu) {
      error = "\"pixelsPerUnit\" must be a positive number";
      return false;
    }
    index.pixelsPerUnit = *ppu;
  }
  if (!json.contains("pages") || !json["pages"].is_array()) {
    error = "the atlas index needs a list of \"pages\"";
    return false;
  }
  for (const TemplateJson& page : json["pages"]) {
    const auto whole = [&](const char* key) {
      // Tests for an object and the key first, since looking up a missing key in const JSON is not
      // allowed. A missing and a mistyped size both end as an empty value.
      return page.is_object() && page.contains(key) ? NumberAs<int>(page[key]) : std::nullopt;
    };
    const auto width = whole("width");
    const auto height = whole("height");
    if (!page.is_object() || !page.contains("file") || !page["file"].is_string() || !width || !height) {
      error = "a page needs \"file\", \"width\" and \"height\"";
      return false;
    }
    index.pages.push_back({page["file"].get<std::string>(), *width, *height});
  }
  if (!json.contains("sprites") || !json["sprites"].is_array()) {
    error = "the atlas index needs a list of \"sprites\"";
    return false;
  }
  std::set<std::string> names;
  for (const TemplateJson& item : json["sprites"]) {
    AtlasIndex::Entry entry;
    if (!ReadEntry(item, index.pixelsPerUnit, entry, error)) return false;
    if (!names.insert(entry.name).second) {
      error = "sprite '" + entry.name + "' is listed twice";
      return false;
    }
    // Must come before the page is looked up below. A sprite that gives no page has 0, which still
    // fails when the page list is empty.
    if (entry.page < 0 || entry.page >= static_cast<int>(index.pages.size())) {
      error = "sprite '" + entry.name + "' is on a page the index does not list";
      return false;
    }
    const AtlasIndex::Page& page = index.pages[entry.page];
    const Rect& r = entry.rect;
    // Touching the edge is allowed: on a 512 by 256 page, [448, 192, 64, 64] reaches exactly 512
    // and 256 and passes, while a width of 65 fails.
    if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.xMax() > page.width || r.yMax() > page.height) {
      error = "sprite '" + entry.name + "' lies outside its page";
      return false;
    }
    index.sprites.push_back(std::move(entry));
  }
  out = std::move(index);
  return true;
}

TemplateJson WriteAtlasIndex(const AtlasIndex& index) {
  TemplateJson json = TemplateJson::object();
  json["name"] = index.name;
  json["pixelsPerUnit"] = index.pixelsPerUnit;
  // Set even when there are no pages, because the reader insists on both lists.
  json["pages"] = TemplateJson::array();
  for (const AtlasIndex::Page& page : index.pages) {
    json["pages"].push_back({{"file", page.file}, {"width", page.width}, {"height", page.height}});
  }
  json["sprites"] = TemplateJson::array();
  for (const AtlasIndex::Entry& e : index.sprites) {
    TemplateJson item = {{"name", e.name},
                         {"page", e.page},
                         {"rect", {e.rect.x, e.rect.y, e.rect.width, e.rect.height}},
                         {"pivot", {e.pivot.x, e.pivot.y}}};
    // An all-zero border is the reader's default and can be left out.
    if (e.border != Vector4{}) item["border"] = {e.border.x, e.border.y, e.border.z, e.border.w};
    // Compared with the atlas value, not with 100: in an atlas of 50, a sprite of 100 is written
    // and one of 50 is not.
    if (e.pixelsPerUnit != index.pixelsPerUnit) item["pixelsPerUnit"] = e.pixelsPerUnit;
    json["sprites"].push_back(std::move(item));
  }
  return json;
}

}  // namespace Engine
