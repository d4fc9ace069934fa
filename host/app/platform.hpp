#pragma once
// The desktop web-view host as the rest of the program sees it. Each platform (GTK/WebKitGTK
// here; a WebView2 one on Windows) implements these few classes in its own folder.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/assets/server.hpp"

namespace orvane::host {

struct Size {
  int width = 0;
  int height = 0;
};

/// One window of the configuration. Settings not listed keep the platform's defaults
/// (resizable, decorated, visible, focused, not centred, not full screen, no maximum size).
struct WindowSettings {
  std::string label;
  std::string title;
  std::string url;  // the content: a page of the private origin
  Size innerSize;
  Size minInnerSize;
  bool developerTools = false;
  bool privateBrowsing = false;
  bool pageScripts = true;
};

/// Everything the platform needs to build the application: made on the worker thread.
struct AppContext {
  std::string productName;
  std::string identifier;
  std::string version;
  std::vector<WindowSettings> windows;
  std::string scheme;  // the private origin's scheme, served by `serve`
  std::function<assets::Answer(std::string_view path)> serve;
};

class WebView {
 public:
  virtual ~WebView() = default;
  /// Runs a script in the page; failures are ignored.
  virtual void evaluate(std::string_view script) = 0;
  /// Asks the web view to clear all browsing data; returns at once, failures are ignored.
  virtual void clearBrowsingData() = 0;
};

class Application {
 public:
  virtual ~Application() = default;
  /// The web view of the window with this label, or nullptr.
  virtual WebView* webView(std::string_view windowLabel) = 0;
  /// The event loop; returns when the last window has closed.
  virtual void run() = 0;
};

using SetupRoutine = std::function<void(Application&)>;
using PageLoadRoutine = std::function<void(WebView&)>;

/// The error text of a failed application build.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Builder {
 public:
  virtual ~Builder() = default;
  /// Runs once, after the configured windows and their web views exist, before the first page loads.
  virtual void onSetup(SetupRoutine routine) = 0;
  /// Runs at every page-load event (started and finished) of every web view.
  virtual void onPageLoad(PageLoadRoutine routine) = 0;
  /// A script every page runs before its own scripts.
  virtual void addDocumentStartScript(std::string script) = 0;
  /// Throws BuildError with the platform's error text.
  virtual std::unique_ptr<Application> build(const AppContext& context) = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual std::unique_ptr<Builder> createBuilder() = 0;
  /// Runs work on a new thread with the given stack size and joins it.
  /// False when the thread cannot be created (work has not run).
  virtual bool runOnThread(std::size_t stackBytes, const std::function<void()>& work) = 0;
};

}  // namespace orvane::host
