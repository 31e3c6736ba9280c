#pragma once

#include <string>

namespace bench {

/// The content that the build made, beside the program.
std::string contentFolder();

/// What the process holds in memory now, in MiB.
double residentMiB();

}  // namespace bench
