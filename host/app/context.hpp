#pragma once

#include "orvane/assets/table.hpp"
#include "platform.hpp"

namespace orvane::host {

/// The main window's settings.
WindowSettings mainWindowSettings();

/// The generated application context: identity, the one window "main" and the serving of the
/// asset table under its content policy. Throws std::exception when the table cannot serve the
/// interface (no page, or a service origin that is not a plain origin).
AppContext makeContext(const assets::AssetTable& table);

}  // namespace orvane::host
