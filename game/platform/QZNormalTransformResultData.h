#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// One balance of an account.
struct QZNormalAssetStockData {
  std::string getAssetName;
  double getAssetAmount = 0.0;

  QZ_RECORD(QZNormalAssetStockData, QZ_FIELD(getAssetName), QZ_FIELD(getAssetAmount))
};

// One side of an exchange.
struct QZTransformAssetInfoData {
  std::string getAssetName;
  double getPrizeDelta = 0.0;
  double getPrizeTotal = 0.0;

  QZ_RECORD(QZTransformAssetInfoData, QZ_FIELD(getAssetName), QZ_FIELD(getPrizeDelta), QZ_FIELD(getPrizeTotal))
};

// Answer of "transform" (the exchange that charges a match stake).
struct QZNormalTransformResultData : QZResultsData {
  std::optional<QZTransformAssetInfoData> getOriginAsset;
  std::optional<QZTransformAssetInfoData> getDestinationAsset;
  std::vector<QZNormalAssetStockData> getAssetList;

  QZ_RECORD_DERIVED(QZNormalTransformResultData, QZResultsData, QZ_FIELD(getOriginAsset),
                    QZ_FIELD(getDestinationAsset), QZ_FIELD(getAssetList))
};

}  // namespace QZ::Main
