#pragma once

namespace orvane::host {

/// The run operation with the GTK platform and the packaged interface; the exit status.
int runOrvaneKids();

}  // namespace orvane::host
