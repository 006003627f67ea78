#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/datatable/DataTable.h"
#include "game/startup/tables/CountryLists.h"
#include "game/startup/tables/WeightSums.h"
#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The lucky wheel: eight slots per wheel, ten wheels one after the other
// in file order, so the readers index 80 rows.
class QZTurntableInfo final : public QZTableRow<QZTurntableInfo> {
 public:
  static constexpr int kSlotsPerWheel = 8;
  static constexpr int kWheels = 10;
  static constexpr int kMinRows = kSlotsPerWheel * kWheels;

  std::string Name;  // not read by the game
  std::vector<int> PrizeAmount;  // prize or prop count per country: USA, Indonesia, India
  std::string Srpite;  // icon path in a sprite atlas
  float Rate = 0.0f;   // width of the slot's band in the spin draw
  std::string WithdrawID;  // mission claimed for a cash prize
  int Type = 0;  // 0 cash, 1 the prop LuckyLudo, 2 the prop Shield

  static constexpr auto Columns() {
    return TableColumns(Skipped(), Column("Name", &QZTurntableInfo::Name),
                        Column("PrizeAmount", &QZTurntableInfo::PrizeAmount), Column("Srpite", &QZTurntableInfo::Srpite),
                        Column("Rate", &QZTurntableInfo::Rate), Column("WithdrawID", &QZTurntableInfo::WithdrawID),
                        Column("Type", &QZTurntableInfo::Type));
  }

  void Validate() const { CountryLists::RequireOnePerCountry(PrizeAmount, "PrizeAmount"); }

  // The eight rates of every wheel add up to 1.
  static std::optional<std::string> CheckTable(const Framework::DataTable<QZTurntableInfo>& table) {
    const auto rows = table.GetAllDataRows();
    for (size_t first = 0; first + kSlotsPerWheel <= rows.size(); first += kSlotsPerWheel) {
      const std::string wheel = "the rates of rows " + std::to_string(first) + " to " +
                                std::to_string(first + kSlotsPerWheel - 1);
      if (auto error = WeightSums::AddUpToOne(rows, first, kSlotsPerWheel, &QZTurntableInfo::Rate, wheel.c_str())) {
        return error;
      }
    }
    return std::nullopt;
  }

  int PrizeAmountOf(Country country) const { return CountryLists::UsaIndonesiaIndia(PrizeAmount, country); }

  // Position of the first slot of the wheel shown after `spins` spins today:
  // 0 before the first spin, 8 * spins for 1 to 9 spins, and the last wheel
  // (72) from 10 spins on. Negative counts show the first wheel.
  static int WheelFirstRow(int spins) {
    const int wheel = spins < 0 ? 0 : spins < kWheels ? spins : kWheels - 1;
    return wheel * kSlotsPerWheel;
  }
};

}  // namespace QZ::Main
