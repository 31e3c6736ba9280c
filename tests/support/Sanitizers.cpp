// How the sanitizers behave, in the tests and in the sanitised build of the program.

extern "C" {

/// The leak checker misjudges the thread-local storage of a graphics driver that is loaded late, and crashes on it.
const char* __asan_default_options() {
    return "handle_abort=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Fontconfig keeps its pointers as offsets, which the leak checker cannot follow. D-Bus, which SDL starts for a
/// window, never frees its tables. A thread that is ending holds the list of its thread-local destructors where the
/// checker, which does not look into the threads' dynamic storage, cannot see it.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:__cxa_thread_atexit_impl";
}

/// System libraries whose threads synchronise in code that is not instrumented, so that ThreadSanitizer sees races
/// that are none: the text shaper matches fonts on threads of its own, and the software rasteriser draws on its own.
const char* __tsan_default_suppressions() {
    return "race:libpangoft2-1.0.so\nrace:libglib-2.0.so\nrace:libharfbuzz.so\nrace:swrast_dri.so";
}

/// Libraries stay loaded, or whatever a graphics driver keeps in its globals would count as leaked.
int dlclose(void* /*library*/) {
    return 0;
}
}
