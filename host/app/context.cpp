#include "context.hpp"

#include <memory>
#include <stdexcept>

#include "identity.hpp"
#include "orvane/assets/server.hpp"

namespace orvane::host {

WindowSettings mainWindowSettings() {
  WindowSettings main;
  main.label = std::string(kMainWindowLabel);
  main.title = "Orvane Kids v5.0 — 100% Safe Learning Explorer";
  main.url = std::string(kStartUrl);
  main.innerSize = {1280, 860};
  main.minInnerSize = {375, 600};
  main.developerTools = false;
  main.privateBrowsing = false;
  main.pageScripts = true;
  return main;
}

AppContext makeContext(const assets::AssetTable& table) {
  if (assets::find(table, "/index.html") == nullptr) {
    throw std::runtime_error("the packaged asset table has no /index.html");
  }
  auto server = std::make_shared<const assets::AssetServer>(table);
  AppContext context;
  context.productName = std::string(kProductName);
  context.identifier = std::string(kIdentifier);
  context.version = std::string(kVersion);
  context.windows = {mainWindowSettings()};
  context.scheme = std::string(kScheme);
  context.serve = [server](std::string_view path) { return server->serve(path); };
  return context;
}

}  // namespace orvane::host
