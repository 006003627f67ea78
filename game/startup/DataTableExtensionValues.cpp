/*
 * Turns comma-separated text into colours, rotations, rectangles and vectors. Each parser goes
 * through Pieces, which cuts the text and makes sure there are enough values; Floats or Byte then
 * converts the pieces, which fill the result in written order.
 */
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/startup/DataTableExtension.h"
#include "game/startup/tables/TableCell.h"
#include "game/startup/tables/TableFormatError.h"

// The value helpers of DataTableExtension: colours, rotations, rectangles
// and vectors written as comma-separated numbers.
namespace QZ::Main {

namespace {

// The first N pieces of `value` cut at ",".
template <size_t N>
std::array<std::string_view, N> Pieces(std::string_view value) {
  // The pieces are views into `value` and hold only while its text does.
  std::array<std::string_view, N> pieces;
  size_t start = 0;
  for (size_t i = 0; i < N; ++i) {
    // `start` passes the end only when the text ran out without a further comma. "1,2" read for
    // three values throws at the third, with `start` at 4 and a size of 3; "1,2," does not, and
    // its third piece is empty.
    if (start > value.size()) {
      throw TableFormatError("'" + std::string(value) + "' has fewer than " + std::to_string(N) + " values");
    }
    const size_t comma = value.find(',', start);
    const size_t end = comma == std::string_view::npos ? value.size() : comma;
    pieces[i] = value.substr(start, end - start);
    start = comma == std::string_view::npos ? value.size() + 1 : comma + 1;
  }
  return pieces;
}

template <size_t N>
std::array<float, N> Floats(std::string_view value) {
  // The count is settled before any number is parsed, so short text is reported as such even when
  // a piece is also malformed.
  const auto pieces = Pieces<N>(value);
  std::array<float, N> numbers{};
  for (size_t i = 0; i < N; ++i) numbers[i] = TableCell::ParseFloat(pieces[i]);
  return numbers;
}

uint8_t Byte(std::string_view piece) {
  const int32_t number = TableCell::ParseInt(piece);
  // The range is tested before the cast, which would otherwise wrap 256 to 0.
  if (number < 0 || number > 255) throw TableFormatError("'" + std::string(piece) + "' is not a colour byte");
  return static_cast<uint8_t>(number);
}

}  // namespace

Engine::Color32 DataTableExtension::ParseColor32(std::string_view value) {
  const auto p = Pieces<4>(value);
  return {Byte(p[0]), Byte(p[1]), Byte(p[2]), Byte(p[3])};
}

Engine::Color DataTableExtension::ParseColor(std::string_view value) {
  const auto n = Floats<4>(value);
  return {n[0], n[1], n[2], n[3]};
}

Engine::Quaternion DataTableExtension::ParseQuaternion(std::string_view value) {
  const auto n = Floats<4>(value);
  return {n[0], n[1], n[2], n[3]};
}

Engine::Rect DataTableExtension::ParseRect(std::string_view value) {
  const auto n = Floats<4>(value);
  return {n[0], n[1], n[2], n[3]};
}

Engine::Vector2 DataTableExtension::ParseVector2(std::string_view value) {
  const auto n = Floats<2>(value);
  return {n[0], n[1]};
}

Engine::Vector3 DataTableExtension::ParseVector3(std::string_view value) {
  const auto n = Floats<3>(value);
  return {n[0], n[1], n[2]};
}

Engine::Vector4 DataTableExtension::ParseVector4(std::string_view value) {
  const auto n = Floats<4>(value);
  return {n[0], n[1], n[2], n[3]};
}

}  // namespace QZ::Main
