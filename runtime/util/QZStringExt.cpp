/*
 * Rewrites and searches text byte by byte or by substring, with one replacement loop behind the
 * escape conversions and the removal of multi-byte spaces.
 */
#include "runtime/util/QZStringExt.h"

#include <cctype>

namespace QZ {

namespace {

// `from` must not be empty, or `start` would stop advancing. Inserted text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t cut = text.find(from, start);
    if (cut == std::string_view::npos) break;
    out.append(text.substr(start, cut - start)).append(to);
    start = cut + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace

std::string QZStringExt::ToWrap(std::string_view target) { return ReplaceAll(target, "\\n", "\n"); }
std::string QZStringExt::ToBlank(std::string_view target) { return ReplaceAll(target, "\\u3000", "\u3000"); }

std::string QZStringExt::RemoveWhitespace(std::string_view target) {
  std::string out;
  for (char c : target)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  // isspace saw single bytes, so the two multi-byte spaces are removed here as whole sequences.
  return ReplaceAll(ReplaceAll(out, "\u3000", ""), "\u00A0", "");
}

// Positions are byte offsets, not character counts.
std::vector<int> QZStringExt::AllIndexOf(std::string_view target, char value) {
  std::vector<int> out;
  for (size_t i = 0; i < target.size(); ++i)
    if (target[i] == value) out.push_back(static_cast<int>(i));
  return out;
}

std::vector<std::string> ControlUtils::GetStrList(std::string_view data) {
  std::vector<std::string> out;
  for (auto& part : QZString::Split(data, ","))
    if (!part.empty()) out.push_back(std::move(part));
  return out;
}

}  // namespace QZ
