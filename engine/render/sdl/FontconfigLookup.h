#pragma once

#include <string>

typedef struct _FcConfig FcConfig;

namespace Engine {

// Finds installed fonts by family through fontconfig. The configuration is
// loaded on the first lookup and released with the object.
class FontconfigLookup {
 public:
  FontconfigLookup() = default;
  ~FontconfigLookup();
  FontconfigLookup(const FontconfigLookup&) = delete;
  FontconfigLookup& operator=(const FontconfigLookup&) = delete;

  // The file of the regular face of `family` ("Noto Sans" and "NotoSans"
  // alike: families compare without blanks and case, as in fontconfig). Empty
  // when no installed font has that family; fontconfig's nearest other
  // family does not count.
  std::string FindFamily(const std::string& family);

 private:
  FcConfig* config_ = nullptr;
  bool loaded_ = false;
};

}  // namespace Engine
