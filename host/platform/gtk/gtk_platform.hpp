#pragma once
// The Linux desktop web-view host: GTK 3 windows with WebKitGTK 4.1 web views.

#include <memory>

#include "../../app/platform.hpp"

namespace orvane::host {

std::unique_ptr<Platform> makeGtkPlatform();

}  // namespace orvane::host
