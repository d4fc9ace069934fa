#pragma once
// The application's identity and the main window's settings: constants of the build.

#include <string_view>

namespace orvane::host {

inline constexpr std::string_view kProductName = "Orvane Kids";
inline constexpr std::string_view kVersion = "5.0.0";
inline constexpr std::string_view kIdentifier = "com.orvanekids.explorer";
inline constexpr std::string_view kLongDescription =
    "Orvane Kids v5.0 — Zero-Harm Walled-Garden 18-Language Educational Browser & Academy";

/// The private origin the packaged interface is served from; the interface's address rule
/// recognises the same scheme and host name.
inline constexpr std::string_view kScheme = "orvanekids";
inline constexpr std::string_view kAssetHost = "app";
inline constexpr std::string_view kStartUrl = "orvanekids://app/index.html";

inline constexpr std::string_view kMainWindowLabel = "main";

/// Makes the page's function for opening windows inert.
inline constexpr std::string_view kInertWindowOpen = "window.open = function() { return null; };";

}  // namespace orvane::host
