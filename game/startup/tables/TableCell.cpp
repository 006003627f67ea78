/*
 * Turns the text of table cells into typed values and throws when a cell does not fit its type.
 * Whole cells go through the shared number parser, while array elements are taken apart here into
 * sign, integer digits and fraction digits before conversion. The split functions return views
 * into the caller's text, so that text must outlive the pieces.
 */
#include "game/startup/tables/TableCell.h"

#include <charconv>
#include <limits>
#include <string>

#include "framework/utility/NumberParse.h"
#include "game/startup/tables/TableFormatError.h"

namespace QZ::Main {
namespace {

// The range from tab to CR also takes in line feed, vertical tab and form feed, independent of the
// locale.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Refuse(std::string_view text, const char* what) {
  throw TableFormatError("'" + std::string(text) + "' is not " + what);
}

// Unwraps a parse result; `cell` is needed only to quote the refused text in the message.
template <class T>
T Required(std::optional<T> value, std::string_view cell, const char* what) {
  if (!value) Refuse(cell, what);
  return *value;
}

// An array element without white space and sign: its digits, and the
// fraction digits after a "." (empty when there is none).
struct ElementDigits {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
};

// Returns false for anything but digits around at most one point. " 12.50- " gives negative,
// integer "12" and fraction "50".
bool SplitElement(std::string_view piece, ElementDigits& out) {
  std::string_view text = TrimWhite(piece);
  const auto takeSign = [&](bool atFront) {
    if (text.empty()) return false;
    const char c = atFront ? text.front() : text.back();
    if (c != '+' && c != '-') return false;
    out.negative = c == '-';
    atFront ? text.remove_prefix(1) : text.remove_suffix(1);
    return true;
  };
  // The end is tried only when the front has no sign, so "-5-" keeps its last sign and fails the
  // digit test.
  if (!takeSign(true)) takeSign(false);
  // Cuts at the first point; in "1.2.3" the second one stays in the fraction and is refused there.
  const size_t point = text.find('.');
  out.integer = text.substr(0, point);
  out.fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Refuses a lone sign, a lone point and the empty piece that "1,,2" produces.
  if (out.integer.empty() && out.fraction.empty()) return false;
  for (char c : out.integer) {
    if (!IsDigit(c)) return false;
  }
  for (char c : out.fraction) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string_view> TableCell::SplitColumns(std::string_view line) {
  std::vector<std::string_view> columns;
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    std::string_view column = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    while (!column.empty() && column.front() == '"') column.remove_prefix(1);
    while (!column.empty() && column.back() == '"') column.remove_suffix(1);
    columns.push_back(column);
    // The exit comes after the push, so the text behind the last tab is kept: an empty line gives
    // one empty column, and a line ending in a tab ends with an empty one.
    if (tab == std::string_view::npos) return columns;
    start = tab + 1;
  }
}

int32_t TableCell::ParseInt(std::string_view cell) {
  return Required(Framework::NumberParse::ParseInt(cell), cell, "a 32-bit integer");
}

float TableCell::ParseFloat(std::string_view cell) {
  return Required(Framework::NumberParse::ParseFloat(cell), cell, "a number");
}

double TableCell::ParseDouble(std::string_view cell) {
  return Required(Framework::NumberParse::ParseDouble(cell), cell, "a number");
}

bool TableCell::ParseBool(std::string_view cell) {
  return Required(Framework::NumberParse::ParseBool(cell), cell, "True or False");
}

// "1,2|3" gives three pieces; an empty cell gives one empty piece, not an empty list.
std::vector<std::string_view> TableCell::SplitArray(std::string_view cell) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t cut = cell.find_first_of(",|", start);
    pieces.push_back(cell.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return pieces;
    start = cut + 1;
  }
}

int32_t TableCell::ParseIntElement(std::string_view piece) {
  ElementDigits digits;
  // "7." and "7.00" pass as 7, while "7.5" and ".0" are refused.
  if (!SplitElement(piece, digits) || digits.integer.empty() ||
      digits.fraction.find_first_not_of('0') != std::string_view::npos) {
    Refuse(piece, "an integer element");
  }
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.integer.data(), digits.integer.data() + digits.integer.size(), magnitude);
  // The negative side reaches one further: 2147483648 is allowed only with a minus sign.
  const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) + (digits.negative ? 1 : 0);
  // The error test is needed beside the limit: digits too long for 64 bits leave `magnitude` at 0,
  // which would pass as a valid zero.
  if (error != std::errc() || magnitude > limit) Refuse(piece, "a 32-bit integer element");
  // Negating the unsigned value wraps instead of overflowing, so the lowest 32-bit integer
  // converts as well.
  return digits.negative ? static_cast<int32_t>(0 - magnitude) : static_cast<int32_t>(magnitude);
}

float TableCell::ParseFloatElement(std::string_view piece) {
  ElementDigits digits;
  if (!SplitElement(piece, digits)) Refuse(piece, "a number element");
  // Rebuilds a plain form for from_chars: ".5" becomes "0.5" and "5." becomes "5". The sign is put
  // back at the end.
  std::string clean(digits.integer.empty() ? "0" : digits.integer);
  if (!digits.fraction.empty()) clean.append(".").append(digits.fraction);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error != std::errc() || end != clean.data() + clean.size()) Refuse(piece, "a number element");
  return digits.negative ? -value : value;
}

}  // namespace QZ::Main
