#pragma once

#include <cstdint>
#include <string_view>

/// The early CityHash64 that `std::hash<std::string>` is in 64-bit libc++. Later versions give other numbers.
std::uint64_t cityHash64(std::string_view text);
