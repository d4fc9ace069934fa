#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>

#include "platform.hpp"

namespace orvane::host {

inline constexpr int kStartupFailureStatus = 101;
inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

/// Clears the browsing data of the window "main", when it exists.
void setupRoutine(Application& application);

/// Makes the page's window.open inert.
void pageLoadRoutine(WebView& webView);

using ContextFactory = std::function<AppContext()>;

/// The run operation: builder, routines, the context made on a worker thread with an 8 MiB
/// stack and joined, the application, the event loop. Start-up failures go to `errors` and
/// give status 101; a finished event loop gives 0.
int run(Platform& platform, const ContextFactory& makeContext, std::ostream& errors);

}  // namespace orvane::host
