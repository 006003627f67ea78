#pragma once

#include "game/startup/Country.h"

namespace QZ::Main {

// Open argument of the cash-out screen.
struct GetCashFormData {
  Country mCountry = Country::Indonesia;  // which tier list and currency mark
  bool mNeedCheckSign = false;            // on closing, offer the lucky wheel
};

}  // namespace QZ::Main
