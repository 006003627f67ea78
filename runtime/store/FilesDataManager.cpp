/*
 * Reads, extends and removes text files made of lines. The calls that take a file name pass it
 * through FileOf first, so a refused name ends the call before any file is touched.
 */
#include "runtime/store/FilesDataManager.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/PathExtension.h"
#include "runtime/util/QZString.h"

namespace QZ {

namespace {

std::optional<std::filesystem::path> FileOf(const std::string& path, const std::string& name) {
  if (!PathExtension::IsSafeRelativeName(name)) {
    QZDebug::Error("FilesDataManager: refused the file name " + name);
    return std::nullopt;
  }
  return std::filesystem::path(path + "//" + name);
}

}  // namespace

std::string FilesDataManager::PathURL() { return "jar:file://" + Engine::Application::dataPath() + "!/assets/"; }

FilesDataManager::FilesDataManager() : filepath("jar:file://" + Engine::Application::dataPath() + "!/assets//my.xml") {}

bool FilesDataManager::CreateFile(const std::string& name, const std::string& info) {
  return CreateFile(Engine::Application::persistentDataPath(), name, info);
}

bool FilesDataManager::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
  QZDebug::Log(path);
  const auto file = FileOf(path, name);
  if (!file) return false;
  // A missing file counts as empty text, so the first call creates it. Each append reads and
  // rewrites the whole file, which makes many small appends to a long file costly.
  std::string contents = Engine::AtomicFile::Read(*file).value_or(std::string());
  contents += info + "\n";
  return Engine::AtomicFile::Write(*file, contents);
}

std::optional<std::vector<std::string>> FilesDataManager::LoadFile(const std::string& path, const std::string& name) {
  const auto file = FileOf(path, name);
  if (!file) return std::nullopt;
  const auto contents = Engine::AtomicFile::Read(*file);
  if (!contents) return std::nullopt;
  std::vector<std::string> lines = QZString::Split(*contents, "\n");
  // For example "a\n\nb\n" splits into "a", "", "b" and "". Only the last part is dropped, so
  // blank lines inside the file stay.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the last line end starts no line
  // Files with "\r\n" line ends leave a "\r" on each part after the split.
  for (auto& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

bool FilesDataManager::DeleteFile(const std::string& path, const std::string& name) {
  const auto file = FileOf(path, name);
  if (!file) return false;
  std::error_code ec;
  // False covers both a file that was not there and a failed removal; the error goes to ec instead
  // of being thrown.
  return std::filesystem::remove(*file, ec);
}

}  // namespace QZ
