#pragma once

#include <cstddef>
#include <functional>

namespace orvane::host::posix {

/// Runs work on a new thread with the given stack size and joins it; false when the thread
/// cannot be created (std::thread cannot choose its stack size).
bool runOnThread(std::size_t stackBytes, const std::function<void()>& work);

}  // namespace orvane::host::posix
