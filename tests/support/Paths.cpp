#include "tests/support/Paths.h"

std::string sourcePath(const std::string& relative) {
    return LUMIQ_SOURCE_DIR "/" + relative;
}

std::string buildPath(const std::string& relative) {
    return LUMIQ_BUILD_DIR "/" + relative;
}

std::string jdkPath(const std::string& relative) {
    return LUMIQ_JDK "/" + relative;
}
