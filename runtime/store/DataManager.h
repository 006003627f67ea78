#pragma once

#include <vector>

#include "runtime/store/IData.h"

namespace QZ {

// The live self-saving records (Data<T> instances), in registration order.
class DataManager {
 public:
  static DataManager& Instance();

  const std::vector<IData*>& datas() const { return m_Datas; }
  void Register(IData* data);
  void Unregister(IData* data);
  // Save() of every live record, in registration order.
  void SaveAll() const;

 private:
  std::vector<IData*> m_Datas;
};

}  // namespace QZ
