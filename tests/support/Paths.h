#pragma once

#include <string>

// Where things are on the machine that runs the tests.

/// A path below the checkout.
std::string sourcePath(const std::string& relative);
/// A path below the build folder, which holds the programs, "content/pack" and "content/remote".
std::string buildPath(const std::string& relative);
std::string jdkPath(const std::string& relative);
