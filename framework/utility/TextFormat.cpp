/*
 * Expands a composite format string in one pass from left to right. FormatList copies literal text
 * and, for each item, reads index, width and item format in that order, with the helpers moving
 * one shared position forward. The argument itself writes its text, which is then padded. Errors
 * are thrown, so no partial text is returned.
 */
#include "framework/utility/TextFormat.h"

#include "framework/utility/FormatException.h"

namespace Framework {
namespace {

// ReadNumber checks this bound after each digit, so the value stays below ten million and cannot
// overflow an int. The largest index or width is 999,999.
constexpr int kMaxIndexOrWidth = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as "é" counts once and
// columns line up by code point.
size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

// Reads the decimal number at `pos`; the text must go on after it.
int ReadNumber(std::string_view format, size_t& pos) {
  int value = 0;
  while (pos < format.size() && IsDigit(format[pos])) {
    value = value * 10 + (format[pos] - '0');
    if (value >= kMaxIndexOrWidth) throw FormatException();
    ++pos;
  }
  if (pos == format.size()) throw FormatException();
  return value;
}

void SkipSpaces(std::string_view format, size_t& pos) {
  while (pos < format.size() && format[pos] == ' ') ++pos;
}

}  // namespace

std::string TextFormat::FormatList(const CultureInfo& culture, std::string_view format,
                                   std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  size_t pos = 0;
  while (pos < format.size()) {
    const char ch = format[pos++];
    if (ch == '}') {
      if (pos < format.size() && format[pos] == '}') {
        ++pos;
        out += '}';
        continue;
      }
      throw FormatException();
    }
    if (ch != '{') {
      out += ch;
      continue;
    }
    if (pos < format.size() && format[pos] == '{') {
      ++pos;
      out += '{';
      continue;
    }

    // The digit must follow the brace directly: "{ 0}" is refused, while spaces after the index
    // are allowed.
    if (pos == format.size() || !IsDigit(format[pos])) throw FormatException();
    const int index = ReadNumber(format, pos);
    if (static_cast<size_t>(index) >= args.size()) {
      throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    }
    SkipSpaces(format, pos);

    int width = 0;
    bool leftAlign = false;
    if (pos < format.size() && format[pos] == ',') {
      ++pos;
      SkipSpaces(format, pos);
      if (pos < format.size() && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (pos == format.size() || !IsDigit(format[pos])) throw FormatException();
      width = ReadNumber(format, pos);
      SkipSpaces(format, pos);
    }

    std::string itemFormat;
    if (pos < format.size() && format[pos] == ':') {
      ++pos;
      // Doubled braces are read as an escape before a closing brace is considered. In "{0:D2}}"
      // the pair becomes part of the format, and the item then throws for lack of an end.
      while (true) {
        if (pos == format.size()) throw FormatException();
        const char c = format[pos++];
        if (c == '{') {
          if (pos < format.size() && format[pos] == '{') {
            ++pos;
          } else {
            throw FormatException();
          }
        } else if (c == '}') {
          if (pos < format.size() && format[pos] == '}') {
            ++pos;
          } else {
            // Steps back so that the check shared with items without a format finds the closing
            // brace.
            --pos;
            break;
          }
        }
        itemFormat += c;
      }
    }
    if (pos == format.size() || format[pos] != '}') throw FormatException();
    ++pos;

    const std::string text = args[static_cast<size_t>(index)].ToString(itemFormat, culture);
    const size_t length = CountCharacters(text);
    // Compared before subtracting, since the unsigned difference would wrap. Text longer than the
    // width is kept whole.
    const size_t padding = static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!leftAlign) out.append(padding, ' ');
    out += text;
    if (leftAlign) out.append(padding, ' ');
  }
  return out;
}

std::string TextFormat::ToString(const FormatArg& value, std::string_view format) {
  return value.ToString(format, CultureInfo::Current());
}

std::string TextFormat::ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture) {
  return value.ToString(format, culture);
}

}  // namespace Framework
