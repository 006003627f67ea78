#pragma once

#include <string>
#include <tuple>
#include <vector>

namespace QZ::Main {

// The column list of a row class: its fields after the `Id`, in text-column
// order (column 0 is never read, column 1 is the `Id`). The one list drives
// the text parse, the binary parse and the text-to-binary compile, so the
// two encodings cannot drift apart. A row class declares
//
//   static constexpr auto Columns() {
//     return TableColumns(Skipped(), Column("AssetName", &QZSoundInfo::AssetName), ...);
//   }
//
// Field types: int, float, double, bool, std::string and std::vector of
// int, float or std::string.
template <class Owner, class T>
struct TableColumn {
  const char* name;
  T Owner::*member;
};

// A text column that is not read and has no binary field.
struct SkippedColumn {
  const char* name = "skipped";
};

template <class Owner, class T>
constexpr TableColumn<Owner, T> Column(const char* name, T Owner::*member) {
  return {name, member};
}

constexpr SkippedColumn Skipped() { return {}; }

template <class... C>
constexpr std::tuple<C...> TableColumns(C... columns) {
  return {columns...};
}

template <class T>
inline constexpr bool IsArrayField = false;
template <class E>
inline constexpr bool IsArrayField<std::vector<E>> = true;

}  // namespace QZ::Main
