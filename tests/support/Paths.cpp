#include "tests/support/Paths.h"

#include <sstream>

std::string sourcePath(const std::string& relative) {
    return LUMIQ_SOURCE_DIR "/" + relative;
}

std::string buildPath(const std::string& relative) {
    return LUMIQ_BUILD_DIR "/" + relative;
}

std::string jdkPath(const std::string& relative) {
    return LUMIQ_JDK "/" + relative;
}

std::vector<std::string> programCommand(const std::string& program) {
    std::vector<std::string> command;
    std::istringstream emulator(LUMIQ_EMULATOR);
    for (std::string word; emulator >> word;) command.push_back(word);
    command.push_back(program);
    return command;
}

std::string programCommandLine(const std::string& program) {
    std::string line;
    for (const std::string& word : programCommand(program)) line += (line.empty() ? "'" : " '") + word + "'";
    return line;
}
