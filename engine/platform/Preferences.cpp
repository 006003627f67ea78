/*
 * Holds typed settings in one in-memory map and moves them to and from a JSON file in the data
 * folder. Reads and changes first go through Loaded, which reads the file on first use and again
 * when the data folder has changed. Changes only mark the store dirty; WriteFolder turns a dirty
 * store into text and hands it to AtomicFile. Loading tries the real file, then its backup, and
 * otherwise starts empty. The state has no lock, so callers on several threads must take turns.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonNumbers.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kFileName = "preferences.json";
constexpr int kFormatVersion = 1;

using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value>;  // ordered: the file is written in key order

struct PrefsState {
  // An empty store is a valid result of loading, so emptiness cannot stand for "not read yet".
  bool loaded = false;
  std::string folder;  // the folder the store was read from
  Store values;
  bool dirty = false;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

fs::path FileIn(const std::string& folder) { return fs::path(folder) / kFileName; }

// JSON has no NaN or infinity; they are written as text.
Json FloatToJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Reverses FloatToJson: the three texts it writes become special values again, and other texts are
// refused.
std::optional<float> FloatFromJson(const Json& j) {
  if (j.is_number()) return NumberAs<float>(j);
  if (!j.is_string()) return std::nullopt;
  const std::string& s = j.get_ref<const std::string&>();
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (s == "Infinity") return std::numeric_limits<float>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

// Each value goes into the group of its type, and that group decides the type on reading. A float
// 2 therefore comes back as a float and not as an int.
std::string Serialize(const Store& values) {
  Json ints = Json::object();
  Json floats = Json::object();
  Json strings = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
    if (const float* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
    if (const std::string* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  Json root = {{"version", kFormatVersion}, {"int", ints}, {"float", floats}, {"string", strings}};
  try {
    return root.dump(2) + "\n";
  } catch (const Json::type_error&) {
    // JSON holds only UTF-8; one bad text must not stop the whole store from saving.
    Debug::LogWarning("Preferences: a text that is not valid UTF-8 is saved with its bad bytes replaced");
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
  }
}

// Nothing when the text is not a preferences file at all. Single entries of
// the wrong kind are skipped with a warning; the rest is kept.
std::optional<Store> Parse(const std::string& text, const fs::path& file) {
  // The last argument turns exceptions off, so broken text gives a discarded value that the next
  // line can test.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  Store values;
  auto group = [&](const char* name, auto read) {
    const auto it = root.find(name);
    if (it == root.end()) return;
    if (!it->is_object()) {
      Debug::LogWarning(std::string("Preferences: group '") + name + "' of " + file.string() + " skipped");
      return;
    }
    for (const auto& [key, j] : it->items()) {
      std::optional<Value> value = read(j);
      if (value) {
        // The groups are read as int, float, string, so a key present in two of them keeps the
        // value from the later one.
        values[key] = std::move(*value);
      } else {
        Debug::LogWarning("Preferences: entry '" + key + "' of " + file.string() + " skipped");
      }
    }
  };
  group("int", [](const Json& j) -> std::optional<Value> {
    if (const auto v = NumberAs<int>(j)) return *v;
    return std::nullopt;
  });
  group("float", [](const Json& j) -> std::optional<Value> {
    if (auto v = FloatFromJson(j)) return *v;
    return std::nullopt;
  });
  group("string", [](const Json& j) -> std::optional<Value> {
    if (!j.is_string()) return std::nullopt;
    return j.get<std::string>();
  });
  return values;
}

// A missing file simply gives nothing. Text that is not a JSON object is first moved aside, so
// that a later save does not overwrite it.
std::optional<Store> ReadFile(const fs::path& file) {
  const auto text = AtomicFile::Read(file);
  if (!text) return std::nullopt;
  if (auto values = Parse(*text, file)) return values;
  const auto aside = AtomicFile::KeepAside(file, ".corrupt");
  Debug::LogError("Preferences file " + file.string() + " cannot be read; kept as " +
                  (aside ? aside->string() : std::string("is")));
  return std::nullopt;
}

// A store restored from the backup is marked for writing, so that the next
// save puts it back into the real file.
Store LoadFolder(const std::string& folder, bool& restored) {
  restored = false;
  const fs::path file = FileIn(folder);
  std::error_code ec;
  if (fs::exists(AtomicFile::TempPath(file), ec)) {
    Debug::LogWarning("Preferences: an unfinished save (" + AtomicFile::TempPath(file).string() + ") was ignored");
  }
  // Trying the real file first also protects the backup. Once a corrupt file has been moved aside,
  // the next Write finds no current file and leaves the good ".bak" alone.
  if (auto values = ReadFile(file)) return *values;
  const fs::path backup = AtomicFile::BackupPath(file);
  if (fs::exists(backup, ec)) {
    if (auto values = ReadFile(backup)) {
      Debug::LogWarning("Preferences restored from " + backup.string());
      restored = true;
      return *values;
    }
  }
  return {};
}

bool WriteFolder(PrefsState& s) {
  // A clean store counts as saved, so no file is created when nothing was set. When the write
  // below fails, dirty stays set and the next Save tries again.
  if (!s.dirty) return true;
  if (!AtomicFile::Write(FileIn(s.folder), Serialize(s.values))) return false;
  s.dirty = false;
  return true;
}

// The store of the current data folder, read on first use.
PrefsState& Loaded() {
  PrefsState& s = State();
  const std::string& folder = Application::persistentDataPath();
  if (s.loaded && s.folder == folder) return s;
  // This must come before the values and folder are replaced, since WriteFolder uses both to send
  // pending changes to the old folder.
  if (s.loaded) WriteFolder(s);
  bool restored = false;
  s.values = LoadFolder(folder, restored);
  s.folder = folder;
  s.loaded = true;
  // A store read from the real file, or a new empty one, starts clean; only one taken from the
  // backup needs writing.
  s.dirty = restored;
  return s;
}

template <class T>
T Get(const std::string& key, T defaultValue) {
  const Store& values = Loaded().values;
  const auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  // get_if matches the exact type: a key set to the int 3 and read as a float gives the default,
  // not 3.0.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void Set(const std::string& key, Value value) {
  PrefsState& s = Loaded();
  s.values[key] = std::move(value);
  // Setting a key to the value it already has also marks the store for writing.
  s.dirty = true;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Get(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::HasKey(const std::string& key) { return Loaded().values.contains(key); }

void Preferences::DeleteKey(const std::string& key) {
  PrefsState& s = Loaded();
  // Erasing a key that is absent changes nothing and so must not cause a write.
  if (s.values.erase(key) > 0) s.dirty = true;
}

void Preferences::DeleteAll() {
  PrefsState& s = Loaded();
  if (s.values.empty()) return;
  s.values.clear();
  s.dirty = true;
}

// Loading comes first, so a Save before any other use reads the file and, unless the backup was
// needed, writes nothing.
bool Preferences::Save() { return WriteFolder(Loaded()); }

// Only builds the path; the store is neither read nor switched to another folder.
std::string Preferences::filePath() { return FileIn(Application::persistentDataPath()).string(); }

// Clearing the loaded flag along with the values makes the next Loaded skip its write to the old
// folder and read afresh.
void Preferences::Reload() { State() = PrefsState{}; }

}  // namespace Engine
