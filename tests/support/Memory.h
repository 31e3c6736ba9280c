#pragma once

#include <cstddef>

#include <malloc.h>

// The sanitizers count what is allocated; without them, the C library does.
extern "C" __attribute__((weak)) std::size_t __sanitizer_get_current_allocated_bytes();

/// The bytes that are allocated now, in small blocks and in large ones alike.
inline double allocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) return static_cast<double>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}
