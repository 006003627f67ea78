#pragma once

#include "game/startup/Country.h"

namespace QZ::Main {

// Open argument of the cash-out screen (form 10010).
struct GetCashFormData {
  Country mCountry = Country::India;
  bool mNeedCheckSign = false;  // on closing, offer the lucky wheel
};

}  // namespace QZ::Main
