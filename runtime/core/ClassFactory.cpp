/*
 * Keeps the table from full class name to constructors and makes objects from it.
 */
#include "runtime/core/ClassFactory.h"

#include <stdexcept>

namespace QZ {

std::unordered_map<std::string, std::vector<ClassFactory::Maker>>& ClassFactory::Registry() {
  // Created on first use, so registration from static initialisers works in whatever order they
  // run.
  static std::unordered_map<std::string, std::vector<Maker>> registry;
  return registry;
}

std::shared_ptr<void> ClassFactory::GetClassByName(const std::string& generic) { return GetClassByName(generic, {}); }

std::shared_ptr<void> ClassFactory::GetClassByName(const std::string& generic, const std::vector<std::any>& args) {
  const auto it = Registry().find("QZ." + generic);
  if (it == Registry().end()) throw std::invalid_argument("no class QZ." + generic);
  // Tried in registration order; a maker answers null when the argument count or types do not fit.
  for (const Maker& make : it->second) {
    if (auto made = make(args)) return made;
  }
  throw std::invalid_argument("no constructor of QZ." + generic + " takes these arguments");
}

}  // namespace QZ
