#include "orvane_kids.hpp"

#include <iostream>

#include "app/context.hpp"
#include "app/run.hpp"
#include "orvane/assets/packaged.hpp"
#include "platform/gtk/gtk_platform.hpp"

namespace orvane::host {

int runOrvaneKids() {
  const auto platform = makeGtkPlatform();
  return run(*platform, [] { return makeContext(assets::packagedInterface()); }, std::cerr);
}

}  // namespace orvane::host
