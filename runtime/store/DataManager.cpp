/*
 * Keeps a duplicate-free list of pointers it does not own, so a registered record must be
 * unregistered before it is destroyed, as Data<T>::Reset does.
 */
#include "runtime/store/DataManager.h"

#include <algorithm>

namespace QZ {

DataManager& DataManager::Instance() {
  static DataManager instance;
  return instance;
}

void DataManager::Register(IData* data) {
  if (std::find(m_Datas.begin(), m_Datas.end(), data) == m_Datas.end()) m_Datas.push_back(data);
}

void DataManager::Unregister(IData* data) { std::erase(m_Datas, data); }

void DataManager::SaveAll() const {
  const std::vector<IData*> snapshot = m_Datas;  // a Save may reset its record
  for (IData* data : snapshot) data->Save();
}

}  // namespace QZ
