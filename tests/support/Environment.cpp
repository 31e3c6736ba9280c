/*
 * Parses an environment variable with atoi, so text without digits becomes 1.
 */
#include "tests/support/Environment.h"

#include <algorithm>
#include <cstdlib>

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::max(std::atoi(value), 1) : fallback;
}
