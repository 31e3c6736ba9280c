#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/AutoreleasePool.h"

extern "C" const char* __asan_default_options() {
    return "handle_abort=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char** argv) {
    // Tests need no display and no sound device, and must not find one.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);

    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    engine::AutoreleasePool::get().clear();
    return status;
}
