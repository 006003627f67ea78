#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Framework {
class DataTableComponent;
}

namespace QZ::Main {

class QZLocalAssetInfo;
class QZLocalMissionInfo;
class QZLocalStrategyInfo;

// The per-strategy lists of the local reward-platform tables: element 0 and
// one element at every `Index` that LocalStrategyInfo names.
class StrategyLists {
 public:
  template <class T>
  static T At(const std::vector<T>& list, int index) {
    return list.at(static_cast<size_t>(index));
  }

  // Whether every per-strategy list of the loaded LocalAssetInfo and
  // LocalMissionInfo tables reaches every position of the loaded
  // LocalStrategyInfo table; the first shortfall when one does not. Tables
  // not loaded yet are not checked, so whichever of them loads last is
  // the one that fails.
  static std::optional<std::string> Check(const Framework::DataTableComponent& tables);
};

}  // namespace QZ::Main
