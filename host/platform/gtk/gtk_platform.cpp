#include "gtk_platform.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../posix/thread.hpp"

namespace orvane::host {

namespace {

/// Owns one reference of a GObject.
template <typename T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* object) : object_(object) {}
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Ref& operator=(Ref&& other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() {
    if (object_ != nullptr) g_object_unref(object_);
  }
  T* get() const { return object_; }

 private:
  T* object_ = nullptr;
};

class GtkWebView final : public WebView {
 public:
  explicit GtkWebView(WebKitWebView* view) : view_(WEBKIT_WEB_VIEW(g_object_ref(view))) {}

  void evaluate(std::string_view script) override {
    webkit_web_view_evaluate_javascript(view_.get(), script.data(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
  }

  void clearBrowsingData() override {
    WebKitWebsiteDataManager* manager = webkit_web_view_get_website_data_manager(view_.get());
    clearing_ = true;
    webkit_website_data_manager_clear(manager, WEBKIT_WEBSITE_DATA_ALL, 0, nullptr, &clearFinished, this);
  }

  /// Runs `next` once a clear asked for has finished (at once when none is running): a page that
  /// loaded before the clear completed could still read the previous run's stored data.
  void whenCleared(std::function<void()> next) {
    if (clearing_) {
      afterClear_ = std::move(next);
    } else {
      next();
    }
  }

  WebKitWebView* widget() const { return view_.get(); }

 private:
  static void clearFinished(GObject* manager, GAsyncResult* result, gpointer self) {
    GError* error = nullptr;
    webkit_website_data_manager_clear_finish(WEBKIT_WEBSITE_DATA_MANAGER(manager), result, &error);
    g_clear_error(&error);  // a failed clear is ignored
    auto* view = static_cast<GtkWebView*>(self);
    view->clearing_ = false;
    if (view->afterClear_) std::exchange(view->afterClear_, nullptr)();
  }

  Ref<WebKitWebView> view_;
  bool clearing_ = false;
  std::function<void()> afterClear_;
};

bool hasRenderNode() {
  GDir* dir = g_dir_open("/dev/dri", 0, nullptr);
  if (dir == nullptr) return false;
  bool found = false;
  while (const gchar* name = g_dir_read_name(dir)) found = found || g_str_has_prefix(name, "renderD");
  g_dir_close(dir);
  return found;
}

struct Window {
  WindowSettings settings;
  GtkWidget* window = nullptr;  // owned by GTK until it is destroyed
  std::unique_ptr<GtkWebView> webView;
};

class GtkApplicationHost final : public Application {
 public:
  GtkApplicationHost(SetupRoutine setup, PageLoadRoutine pageLoad)
      : setup_(std::move(setup)), pageLoad_(std::move(pageLoad)) {}

  void build(const AppContext& context, const std::vector<std::string>& scripts) {
    serve_ = context.serve;
    g_set_prgname(context.identifier.c_str());
    g_set_application_name(context.productName.c_str());
    gtk_window_set_default_icon_name(context.identifier.c_str());

    for (const WindowSettings& settings : context.windows) {
      // The private scheme belongs to a web context, so each window's context registers it.
      Ref<WebKitWebContext> webContext = makeWebContext(context, settings.privateBrowsing);
      Ref<WebKitUserContentManager> content(webkit_user_content_manager_new());
      for (const std::string& script : scripts) {
        WebKitUserScript* user = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content.get(), user);
        webkit_user_script_unref(user);
      }
      Ref<WebKitSettings> webSettings(webkit_settings_new());
      webkit_settings_set_enable_javascript(webSettings.get(), settings.pageScripts);
      webkit_settings_set_enable_developer_extras(webSettings.get(), settings.developerTools);
      if (!hasRenderNode()) {
        // Accelerated compositing without a GPU render node (virtual machines, Xvfb) paints
        // nothing at all; software rendering paints the page.
        webkit_settings_set_hardware_acceleration_policy(webSettings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
      }

      auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", webContext.get(),
                                                "user-content-manager", content.get(), "settings",
                                                webSettings.get(), nullptr));
      Window window;
      window.settings = settings;
      window.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
      window.webView = std::make_unique<GtkWebView>(view);
      GtkWindow* gtkWindow = GTK_WINDOW(window.window);
      gtk_widget_set_name(window.window, settings.label.c_str());
      gtk_window_set_role(gtkWindow, settings.label.c_str());
      gtk_window_set_title(gtkWindow, settings.title.c_str());
      gtk_window_set_default_size(gtkWindow, settings.innerSize.width, settings.innerSize.height);
      GdkGeometry hints{};
      hints.min_width = settings.minInnerSize.width;
      hints.min_height = settings.minInnerSize.height;
      gtk_window_set_geometry_hints(gtkWindow, nullptr, &hints, GDK_HINT_MIN_SIZE);
      gtk_window_set_resizable(gtkWindow, TRUE);
      gtk_container_add(GTK_CONTAINER(window.window), GTK_WIDGET(view));
      g_signal_connect(view, "load-changed", G_CALLBACK(&GtkApplicationHost::loadChanged), this);
      g_signal_connect(window.window, "destroy", G_CALLBACK(&GtkApplicationHost::windowDestroyed), this);
      windows_.push_back(std::move(window));
    }
  }

  WebView* webView(std::string_view label) override {
    for (Window& window : windows_) {
      if (window.settings.label == label && window.window != nullptr) return window.webView.get();
    }
    return nullptr;
  }

  void run() override {
    if (setup_) setup_(*this);
    // Loading before mapping lets the web processes start sooner; each load waits for its
    // window's data clear, if the setup routine asked for one.
    for (Window& window : windows_) {
      GtkWebView* view = window.webView.get();
      std::string url = window.settings.url;
      view->whenCleared([view, url] { webkit_web_view_load_uri(view->widget(), url.c_str()); });
    }
    for (Window& window : windows_) {
      gtk_widget_show_all(window.window);
      gtk_window_present(GTK_WINDOW(window.window));
    }
    if (openWindows() > 0) gtk_main();
  }

 private:
  Ref<WebKitWebContext> makeWebContext(const AppContext& context, bool privateBrowsing) {
    Ref<WebKitWebsiteDataManager> data;
    if (privateBrowsing) {
      data = Ref(webkit_website_data_manager_new_ephemeral());
    } else {
      // Named by the application identifier, under the user's data and cache folders.
      gchar* dataDir = g_build_filename(g_get_user_data_dir(), context.identifier.c_str(), nullptr);
      gchar* cacheDir = g_build_filename(g_get_user_cache_dir(), context.identifier.c_str(), nullptr);
      data = Ref(WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory",
                                                          dataDir, "base-cache-directory", cacheDir, nullptr)));
      g_free(dataDir);
      g_free(cacheDir);
    }
    Ref<WebKitWebContext> webContext(webkit_web_context_new_with_website_data_manager(data.get()));
    webkit_web_context_register_uri_scheme(webContext.get(), context.scheme.c_str(),
                                           &GtkApplicationHost::serveRequest, this, nullptr);
    // Secure: the page is a secure context (Web Crypto, storage). CORS-enabled: its module
    // scripts and fetches to its own origin work.
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(webContext.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, context.scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, context.scheme.c_str());
    return webContext;
  }

  static void serveRequest(WebKitURISchemeRequest* request, gpointer self) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    const assets::Answer answer = static_cast<GtkApplicationHost*>(self)->serve_(path != nullptr ? path : "/");

    GBytes* bytes = g_bytes_new(answer.body.data(), answer.body.size());
    Ref<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    g_bytes_unref(bytes);
    Ref<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(answer.body.size())));
    webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer.status), nullptr);
    const std::string type = answer.contentType.substr(0, answer.contentType.find(';'));
    webkit_uri_scheme_response_set_content_type(response.get(), type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
    if (!answer.contentSecurityPolicy.empty()) {
      soup_message_headers_append(headers, "Content-Security-Policy", answer.contentSecurityPolicy.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  }

  static void loadChanged(WebKitWebView* view, WebKitLoadEvent, gpointer self) {
    auto* host = static_cast<GtkApplicationHost*>(self);
    if (!host->pageLoad_) return;
    for (Window& window : host->windows_) {
      if (window.webView && window.webView->widget() == view) host->pageLoad_(*window.webView);
    }
  }

  static void windowDestroyed(GtkWidget* widget, gpointer self) {
    auto* host = static_cast<GtkApplicationHost*>(self);
    for (Window& window : host->windows_) {
      if (window.window == widget) window.window = nullptr;
    }
    if (host->openWindows() == 0) gtk_main_quit();
  }

  std::size_t openWindows() const {
    std::size_t open = 0;
    for (const Window& window : windows_) open += window.window != nullptr ? 1 : 0;
    return open;
  }

  SetupRoutine setup_;
  PageLoadRoutine pageLoad_;
  std::function<assets::Answer(std::string_view)> serve_;
  std::vector<Window> windows_;
};

class GtkHostBuilder final : public Builder {
 public:
  void onSetup(SetupRoutine routine) override { setup_ = std::move(routine); }
  void onPageLoad(PageLoadRoutine routine) override { pageLoad_ = std::move(routine); }
  void addDocumentStartScript(std::string script) override { scripts_.push_back(std::move(script)); }

  std::unique_ptr<Application> build(const AppContext& context) override {
    if (context.windows.empty()) throw BuildError("the configuration has no window");
    if (!gtk_init_check(nullptr, nullptr)) {
      const char* display = gdk_get_display_arg_name();
      if (display == nullptr) display = std::getenv("DISPLAY");
      throw BuildError(std::string("cannot open display: ") + (display != nullptr ? display : "(none)"));
    }
    auto application = std::make_unique<GtkApplicationHost>(setup_, pageLoad_);
    application->build(context, scripts_);
    return application;
  }

 private:
  SetupRoutine setup_;
  PageLoadRoutine pageLoad_;
  std::vector<std::string> scripts_;
};

class GtkPlatform final : public Platform {
 public:
  std::unique_ptr<Builder> createBuilder() override { return std::make_unique<GtkHostBuilder>(); }
  bool runOnThread(std::size_t stackBytes, const std::function<void()>& work) override {
    return posix::runOnThread(stackBytes, work);
  }
};

}  // namespace

std::unique_ptr<Platform> makeGtkPlatform() { return std::make_unique<GtkPlatform>(); }

}  // namespace orvane::host
