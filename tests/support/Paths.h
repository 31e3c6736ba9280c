#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// Where things are on the machine that runs the tests.

/// A path below the checkout.
std::string sourcePath(const std::string& relative);
/// A path below the build folder, which holds the programs, "content/pack" and "content/remote".
std::string buildPath(const std::string& relative);
std::string jdkPath(const std::string& relative);
/// What runs a program of the build: the program itself, or, in a build for another processor, the emulator with the
/// program as its first argument.
std::vector<std::string> programCommand(const std::string& program);
/// The same as a line for the shell, each word quoted.
std::string programCommandLine(const std::string& program);
/// Starts a command with nothing on its standard input, and its standard output and error in those files. Returns its
/// process id. Throws std::runtime_error when it cannot start.
pid_t startProgram(std::vector<std::string> command, const std::string& output, const std::string& errors);
