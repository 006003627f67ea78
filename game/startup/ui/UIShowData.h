#pragma once

#include <any>
#include <string>

namespace QZ::Main {

// A pending request of the UI group "Third": the form, its template name,
// its priority and its open argument.
struct UIShowData {
  UIShowData(int id, std::string assetName, int priority, std::any userData)
      : Id(id), AssetName(std::move(assetName)), UserData(std::move(userData)), Priority(priority) {}

  int Id = 0;
  std::string AssetName;
  std::any UserData;
  int Priority = 0;
};

}  // namespace QZ::Main
