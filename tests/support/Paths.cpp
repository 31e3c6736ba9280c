/*
 * Joins paths to folders that macros fix at build time, and starts programs as child processes.
 * programCommand builds the word list that startProgram takes, and programCommandLine quotes the
 * same words for a shell. The caller of startProgram gets a process id and has the child to wait
 * for.
 */
#include "tests/support/Paths.h"

#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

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
    // Splits the setting at white space, so an emulator can bring arguments of its own.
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

pid_t startProgram(std::vector<std::string> command, const std::string& output, const std::string& errors) {
    std::vector<char*> argv;
    // The pointers lead into `command`, which must stay unchanged until the spawn. It needs at
    // least one word, the program.
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv.front(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error instead of setting errno.
    if (spawned != 0) throw std::runtime_error("Cannot start " + command.front());
    return child;
}
