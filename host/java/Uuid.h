#pragma once

#include <string>

namespace host {

/// A version 4 UUID from the system's entropy, so that a seeded game does not repeat the ids of its last run.
std::string randomUuid();

}  // namespace host
