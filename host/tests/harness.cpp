// orvane-kids-harness: the desktop host's run operation on the GTK platform, instrumented for
// the desktop test and the start-up benchmark. Pages report by requesting /__probe/<report>,
// which the harness prints to standard output, one line per report.
//
//   orvane-kids-harness probe ALLOWED_ORIGIN FOREIGN_ORIGIN [--keep-data]
//     serves the probe pages with ALLOWED_ORIGIN as the Learning Service origin;
//     --keep-data leaves out the setup routine (the control for the cleared-data check)
//   orvane-kids-harness paint
//     serves the packaged interface and reports its first paint ("paint/<name>/<epoch ms>"),
//     any content-policy violation ("violation/<directive> <uri>") and, 1.5 s after the load,
//     how many shells the page holds ("shells/<count>": 1 once hydration took the markup over)
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/context.hpp"
#include "app/run.hpp"
#include "orvane/assets/packaged.hpp"
#include "platform/gtk/gtk_platform.hpp"

namespace orvane::assets {
const AssetTable& probeInterface();
}

namespace {

using namespace orvane::host;

class HarnessBuilder final : public Builder {
 public:
  HarnessBuilder(std::unique_ptr<Builder> inner, bool keepData) : inner_(std::move(inner)), keepData_(keepData) {}
  void onSetup(SetupRoutine routine) override {
    if (!keepData_) inner_->onSetup(std::move(routine));
  }
  void onPageLoad(PageLoadRoutine routine) override { inner_->onPageLoad(std::move(routine)); }
  void addDocumentStartScript(std::string script) override { inner_->addDocumentStartScript(std::move(script)); }
  std::unique_ptr<Application> build(const AppContext& context) override { return inner_->build(context); }

 private:
  std::unique_ptr<Builder> inner_;
  bool keepData_;
};

class HarnessPlatform final : public Platform {
 public:
  HarnessPlatform(bool keepData, std::vector<std::string> scripts)
      : inner_(makeGtkPlatform()), keepData_(keepData), scripts_(std::move(scripts)) {}
  std::unique_ptr<Builder> createBuilder() override {
    auto builder = std::make_unique<HarnessBuilder>(inner_->createBuilder(), keepData_);
    for (const std::string& script : scripts_) builder->addDocumentStartScript(script);
    return builder;
  }
  bool runOnThread(std::size_t stackBytes, const std::function<void()>& work) override {
    return inner_->runOnThread(stackBytes, work);
  }

 private:
  std::unique_ptr<Platform> inner_;
  bool keepData_;
  std::vector<std::string> scripts_;
};

/// Prints /__probe/ reports and answers /__probe/config; everything else is the real serving.
AppContext withProbe(AppContext context, std::string config) {
  context.serve = [serve = std::move(context.serve), config = std::move(config)](std::string_view path) {
    constexpr std::string_view prefix = "/__probe/";
    if (!path.starts_with(prefix)) return serve(path);
    const std::string_view report = path.substr(prefix.size());
    if (report == "config") return orvane::assets::Answer{200, "application/json", config, {}};
    std::cout << "probe " << report << std::endl;
    return orvane::assets::Answer{200, "text/plain", "", {}};
  };
  return context;
}

constexpr std::string_view kInterfaceReporter = R"(
// Held globally so the observer lives as long as the page.
window.orvanePaintObserver = new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) {
    fetch('/__probe/paint/' + entry.name + '/' + (performance.timeOrigin + entry.startTime).toFixed(1));
  }
});
window.orvanePaintObserver.observe({ type: 'paint', buffered: true });
document.addEventListener('securitypolicyviolation', (event) => {
  fetch('/__probe/violation/' + encodeURIComponent(event.effectiveDirective + ' ' + event.blockedURI));
});
addEventListener('load', () => setTimeout(() => {
  fetch('/__probe/shells/' + document.querySelectorAll('#app > .app').length);
}, 1500));
)";

int usage() {
  std::cerr << "usage: orvane-kids-harness probe ALLOWED_ORIGIN FOREIGN_ORIGIN [--keep-data]\n"
               "       orvane-kids-harness paint\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "probe") {
    const bool keepData = args.size() == 4 && args[3] == "--keep-data";
    if (args.size() > 4 || (args.size() == 4 && !keepData)) return usage();
    static std::string allowed(args[1]);
    static orvane::assets::AssetTable table = orvane::assets::probeInterface();
    table.serviceOrigin = allowed;
    const std::string config = "{\"allowed\":\"" + allowed + "\",\"foreign\":\"" + std::string(args[2]) + "\"}";
    HarnessPlatform platform(keepData, {});
    return run(platform, [&] { return withProbe(makeContext(table), config); }, std::cerr);
  }
  if (args.size() == 1 && args[0] == "paint") {
    HarnessPlatform platform(false, {std::string(kInterfaceReporter)});
    return run(platform, [] { return withProbe(makeContext(orvane::assets::packagedInterface()), "{}"); }, std::cerr);
  }
  return usage();
}
