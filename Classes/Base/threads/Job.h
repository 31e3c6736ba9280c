#pragma once

#include <functional>

/// A piece of work for a worker or for the main thread.
using Job = std::function<void()>;
