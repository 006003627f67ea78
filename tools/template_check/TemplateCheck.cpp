/*
 * Walks a content folder, loads its templates and its atlas, material and animation files, and
 * writes what is wrong to a stream. Faults come from two sources that share one counter: error
 * messages caught by a log listener while assets load, and the problems the validator returns for
 * a loaded template. The listener therefore has to be in place before the first load.
 */
#include "template_check/TemplateCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/template/TemplateBuilder.h"

namespace fs = std::filesystem;

namespace Tools {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Content paths of every regular file under the root, sorted.
std::vector<std::string> ContentFiles(const std::string& root) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(root).generic_string());
  }
  // Directory iteration order is unspecified; sorting keeps the report order the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int CheckContent(const std::string& contentRoot, std::ostream& out) {
  std::error_code ec;
  if (!fs::is_directory(contentRoot, ec)) {
    out << "template_check: '" << contentRoot << "' is not a folder\n";
    // Counts as one fault, so the caller's zero test fails.
    return 1;
  }
  Engine::Application::SetContentPath(contentRoot);
  // Load errors arrive on the engine log; each counts as a fault.
  int faults = 0;
  const bool console = Engine::Debug::consoleOutput();
  Engine::Debug::SetConsoleOutput(false);
  // The callback holds references to `out` and the local `faults`, so it must be removed before
  // this function returns.
  const int listener = Engine::Debug::AddLogListener([&](const std::string& condition, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) {
      out << condition << "\n";
      ++faults;
    }
  });

  int templates = 0;
  for (const std::string& path : ContentFiles(contentRoot)) {
    if (EndsWith(path, ".prefab.json") || EndsWith(path, ".scene.json")) {
      ++templates;
      const Engine::TemplateAsset* asset = Engine::AssetDatabase::LoadTemplate(path);
      if (!asset) continue;  // the load error is on the log
      for (const Engine::TemplateProblem& problem : Engine::TemplateBuilder::Validate(*asset)) {
        out << problem.ToString() << "\n";
        ++faults;
      }
    } else if (EndsWith(path, ".atlas.json") || EndsWith(path, ".mat.json") || EndsWith(path, ".anim.json")) {
      Engine::AssetDatabase::Load(path);
    }
  }

  Engine::Debug::RemoveLogListener(listener);
  Engine::Debug::SetConsoleOutput(console);
  Engine::AssetDatabase::UnloadAll();
  out << "template_check: " << templates << " templates, " << faults << " faults\n";
  return faults;
}

}  // namespace Tools
