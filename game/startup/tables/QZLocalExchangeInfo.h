/*
 * Declares the table row that describes trading an amount of one asset for an amount of another,
 * with the column list that fills it.
 */
#pragma once

#include <string>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// An exchange task of the local reward platform (such as "LuckyExchange").
class QZLocalExchangeInfo final : public QZTableRow<QZLocalExchangeInfo> {
 public:
  std::string ExchangeId;
  std::string OriginAssetName;
  double OriginAssetAmount = 0.0;
  std::string ExchangeAssetName;
  // A whole number, while the origin amount may carry a fraction.
  int ExchangeAssetAmount = 0;

  // Ties each column name to the member it fills; a new field needs an entry here to be read.
  static constexpr auto Columns() {
    using R = QZLocalExchangeInfo;
    return TableColumns(Column("ExchangeId", &R::ExchangeId), Column("OriginAssetName", &R::OriginAssetName),
                        Column("OriginAssetAmount", &R::OriginAssetAmount),
                        Column("ExchangeAssetName", &R::ExchangeAssetName),
                        Column("ExchangeAssetAmount", &R::ExchangeAssetAmount));
  }
};

}  // namespace QZ::Main
