#include "runtime/core/ClassFactory.h"

#include <stdexcept>

namespace QZ {

std::unordered_map<std::string, ClassFactory::Maker>& ClassFactory::Registry() {
  static std::unordered_map<std::string, Maker> registry;
  return registry;
}

std::shared_ptr<void> ClassFactory::GetClassByName(const std::string& generic) {
  const auto it = Registry().find("QZ." + generic);
  if (it == Registry().end()) throw std::invalid_argument("no class QZ." + generic);
  return it->second();
}

}  // namespace QZ
