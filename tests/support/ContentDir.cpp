/*
 * Hands tests their two content folders as paths taken from build-supplied definitions.
 */
#include "support/ContentDir.h"

namespace Testing {

std::filesystem::path ContentDir() { return LUDO_TEST_CONTENT_DIR; }
std::filesystem::path AuthoredContentDir() { return LUDO_TEST_AUTHORED_CONTENT_DIR; }

}  // namespace Testing
