# The libraries, all from Debian's packages (scripts/packages.txt). RapidJSON, utfcpp, GLM and CLI11 are headers only.

find_package(Boost 1.74 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)

pkg_check_modules(Window REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 libwebp)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(Xml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET libcjson libzip zlib)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)

# Snowball's stemmers, with which the stand-in relay's characters match words. Debian ships no pkg-config file for them.
find_path(STEMMER_INCLUDE_DIR libstemmer.h REQUIRED)
find_library(STEMMER_LIBRARY stemmer REQUIRED)
add_library(Stemmer INTERFACE IMPORTED)
target_include_directories(Stemmer INTERFACE ${STEMMER_INCLUDE_DIR})
target_link_libraries(Stemmer INTERFACE ${STEMMER_LIBRARY})

set(LUMIQ_JDK /usr/lib/jvm/default-java CACHE PATH "The JDK whose jni.h is used")
add_library(JniHeaders INTERFACE IMPORTED)
target_include_directories(JniHeaders INTERFACE ${LUMIQ_JDK}/include ${LUMIQ_JDK}/include/linux)
