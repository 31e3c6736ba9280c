# Builds for a phone's processor, 64-bit ARM, in a Debian 12 system with Debian's cross compiler and the ":arm64"
# libraries (scripts/cross). Programs of the build, among them the tests, run under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
# The libraries' loader and the libraries themselves are where Debian puts a second architecture's.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
# mold is not known to link this build: the cross compiler's own linker does.
set(LUMIQ_LINKER "" CACHE STRING "")
# The JVM of the build machine cannot load an ARM library.
set(LUMIQ_JVM_TESTS OFF CACHE BOOL "")
