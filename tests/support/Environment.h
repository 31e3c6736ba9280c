#pragma once

/// A count of at least one that the environment may set, so that a test runs longer on demand. The fallback when the
/// variable is unset or empty.
int fromEnvironment(const char* name, int fallback);
