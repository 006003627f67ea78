/*
 * Turns second counts, negative ones read as zero, into clock texts and cuts text into the owned
 * parts that the typed splitters of the class convert.
 */
#include "runtime/util/QZString.h"

namespace QZ {

std::string QZString::GetHourAndMinAndSec(int64_t second) {
  if (second <= 0) second = 0;
  return Format("{0:D2}:{1:D2}:{2:D2}", second / 3600, second / 60 % 60, second % 60);
}

std::string QZString::GetMinAndSec(int64_t second) {
  if (second <= 0) second = 0;
  // 3725 seconds give "02:05": the whole hour is dropped, not carried into the minutes.
  return Format("{0:D2}:{1:D2}", second % 3600 / 60, second % 60);
}

std::string QZString::GetDayAndHourAndMinAndSec(int64_t second) {
  if (second <= 0) second = 0;
  return Format("{0:D}天 {1:D2}:{2:D2}:{3:D2}", second / 86400, second % 86400 / 3600, second / 60 % 60,
                second % 60);
}

std::vector<std::string> QZString::Split(std::string_view str, std::string_view separator) {
  std::vector<std::string> parts;
  // An empty separator would match at `start` without moving it, so the loop below would never
  // end.
  if (separator.empty()) {
    parts.emplace_back(str);
    return parts;
  }
  size_t start = 0;
  while (true) {
    const size_t cut = str.find(separator, start);
    if (cut == std::string_view::npos) {
      parts.emplace_back(str.substr(start));
      return parts;
    }
    parts.emplace_back(str.substr(start, cut - start));
    start = cut + separator.size();
  }
}

}  // namespace QZ
