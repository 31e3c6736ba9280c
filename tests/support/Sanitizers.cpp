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
/// The sanitizer sees no frame of a library that is not instrumented, only the calls that it makes into the C library,
/// so a report is named by the library that made them. Fontconfig's are the matching threads' work: the font that such
/// a thread matched is a pattern whose strings it copied, handed to the thread that asked through the shaper's mutex
/// and condition, which GLib waits on with the kernel's futex and the sanitizer never sees; the asking thread then
/// reads them. Where the machine's fonts send a text's characters to a fallback font, as fonts for Japanese do, every
/// such text takes that road.
const char* __tsan_default_suppressions() {
    return "race:libpangoft2-1.0.so\nrace:libglib-2.0.so\nrace:libharfbuzz.so\nrace:libfontconfig.so\n"
           "race:swrast_dri.so";
}

/// Libraries stay loaded, or whatever a graphics driver keeps in its globals would count as leaked.
int dlclose(void* /*library*/) {
    return 0;
}
}
