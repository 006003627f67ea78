#pragma once

#include <optional>

#include "game/platform/QZNormalAssetsInfoData.h"

namespace QZ::Main {

// One side of an exchange.
struct QZTransformAssetInfoData {
  QZText getAssetName;
  double getPrizeDelta = 0.0;
  double getPrizeTotal = 0.0;

  QZ_RECORD(QZTransformAssetInfoData, QZ_FIELD(getAssetName), QZ_FIELD(getPrizeDelta), QZ_FIELD(getPrizeTotal))
};

// Answer of "transform" (the exchange that charges a match stake).
struct QZNormalTransformResultData : QZResultsData {
  std::optional<QZTransformAssetInfoData> getOriginAsset;
  std::optional<QZTransformAssetInfoData> getDestinationAsset;
  QZList<QZNormalAssetStockData> getAssetList;

  QZ_RECORD_DERIVED(QZNormalTransformResultData, QZResultsData, QZ_FIELD(getOriginAsset),
                    QZ_FIELD(getDestinationAsset), QZ_FIELD(getAssetList))
};

}  // namespace QZ::Main
