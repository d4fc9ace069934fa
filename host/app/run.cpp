#include "run.hpp"

#include <exception>
#include <optional>
#include <ostream>
#include <string>

#include "identity.hpp"

namespace orvane::host {

void setupRoutine(Application& application) {
  if (WebView* view = application.webView(kMainWindowLabel)) view->clearBrowsingData();
}

void pageLoadRoutine(WebView& webView) { webView.evaluate(kInertWindowOpen); }

namespace {

std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

int run(Platform& platform, const ContextFactory& makeContext, std::ostream& errors) {
  std::unique_ptr<Builder> builder = platform.createBuilder();
  builder->onSetup(setupRoutine);
  builder->onPageLoad(pageLoadRoutine);
  // Evaluating at load events alone races with the page's first scripts; a document-start
  // copy of the same script closes that gap.
  builder->addDocumentStartScript(std::string(kInertWindowOpen));

  std::optional<AppContext> context;
  std::string failure = "unknown error";
  const bool started = platform.runOnThread(kContextThreadStack, [&] {
    try {
      context = makeContext();
    } catch (const std::exception& error) {
      failure = error.what();
    } catch (...) {
    }
  });
  if (!started) {
    errors << "unable to create thread with 8MiB stack\n";
    return kStartupFailureStatus;
  }
  if (!context) {
    errors << "the generated context failed during creation: " << oneLine(failure) << "\n";
    return kStartupFailureStatus;
  }

  std::unique_ptr<Application> application;
  try {
    application = builder->build(*context);
  } catch (const std::exception& error) {
    errors << "error building Orvane Kids: " << oneLine(error.what()) << "\n";
    return kStartupFailureStatus;
  }
  application->run();
  return 0;
}

}  // namespace orvane::host
