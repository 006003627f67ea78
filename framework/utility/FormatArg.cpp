/*
 * Sends a composite-format argument to the formatter for its kind, or writes it directly where the
 * item format has no effect.
 */
#include "framework/utility/FormatArg.h"

#include "framework/utility/NumberFormat.h"
#include "framework/utility/TimeSpanFormat.h"

namespace Framework {

std::string FormatArg::ToString(std::string_view format, const CultureInfo& culture) const {
  switch (kind_) {
    case Kind::Null:
      return {};
    case Kind::Signed:
      // Only signed values need their width: it limits the hexadecimal digits of a negative number
      // to those of its own type.
      return NumberFormat::FormatSigned(signed_, width_, format, culture);
    case Kind::Unsigned:
      return NumberFormat::FormatUnsigned(unsigned_, format, culture);
    case Kind::Single:
      return NumberFormat::FormatSingle(single_, format, culture);
    case Kind::Double:
      return NumberFormat::FormatDouble(double_, format, culture);
    case Kind::Bool:
      return signed_ ? "True" : "False";
    case Kind::Char:
      // The character was stored in the signed field, as bool is.
      return std::string(1, static_cast<char>(signed_));
    case Kind::Text:
      return std::string(text_);
    case Kind::Span:
      return TimeSpanFormat::Format(span_, format, culture);
  }
  return {};
}

}  // namespace Framework
