/*
 * Bundles the values of one advert request; the factory fills the aggregate by position, so
 * members and arguments must keep the same order.
 */
#pragma once

#include <string>
#include <utility>

#include "runtime/platform/AdsType.h"

namespace QZ::Main {

// An advert show request.
struct QZMaxAdCallData {
  ::QZ::AdsType AdsType = ::QZ::AdsType::AT_RewardVideo;
  std::string PlaceId;
  int Px = 0;
  int Py = 0;

  static QZMaxAdCallData CreateByShow(::QZ::AdsType type, std::string placeId, int px, int py) {
    return QZMaxAdCallData{type, std::move(placeId), px, py};
  }
};

}  // namespace QZ::Main
