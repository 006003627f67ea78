#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

// The body of a form POST: the whole text percent-escaped with lower-case hex
// digits. Every byte below 0x20 or above 0x7E, the space and the characters
// !"#$%&'+,/:;<=>?@[\]^`{|} are escaped; letters, digits and ()*-._~ stay.
std::vector<uint8_t> FormEscape(const std::vector<uint8_t>& text);

}  // namespace Framework
