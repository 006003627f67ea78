#include "game/lobby/PersonCenterManager.h"

#include <algorithm>

#include "game/startup/GameTables.h"

namespace QZ::Main {

namespace {

// Byte length of the UTF-8 sequence led by `lead`; 1 for a stray byte.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void PersonCenterManager::InitData() {
  QZCountryInfos = GameTables::All<QZCountryInfo>();
  QZHeadInfos = GameTables::All<QZHeadInfo>();
}

std::string PersonCenterManager::SpltNickName(const std::string& name) {
  size_t units = 0;
  size_t pos = 0;
  while (pos < name.size()) {
    const size_t length = std::min(SequenceLength(static_cast<unsigned char>(name[pos])), name.size() - pos);
    // Characters beyond the basic plane take two UTF-16 units.
    const size_t width = length == 4 ? 2 : 1;
    if (units + width > NickNameUnits) return name.substr(0, pos) + "...";
    units += width;
    pos += length;
  }
  return name;
}

int PersonCenterManager::GetCountryID(const std::string& countryName) const {
  return QZCountryInfo::IdOfName(QZCountryInfos, countryName);
}

std::string PersonCenterManager::GetCountryName(int id) const { return QZCountryInfo::NameOfId(QZCountryInfos, id); }

}  // namespace QZ::Main
