#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/AutoreleasePool.h"

int main(int argc, char** argv) {
    // Tests need no display and no sound device, and must not find one.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The programs that the tests start set their phone to the desktop's language. The tests expect English, whatever
    // the machine speaks, unless one asks for another.
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "C.UTF-8", 1);

    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    engine::AutoreleasePool::get().clear();
    return status;
}
