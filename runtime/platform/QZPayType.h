#pragma once

namespace QZ {

// Kind of purchase; the platform side uses the same numbers.
enum class QZPayType : int { InApp = 1, Sku = 2 };

}  // namespace QZ
