#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/context.hpp"
#include "app/identity.hpp"
#include "app/run.hpp"
#include "platform/posix/thread.hpp"

namespace orvane::assets {
const AssetTable& probeInterface();
}

namespace {

using namespace orvane::host;

struct Journal {
  std::vector<std::string> events;
};

class FakeWebView final : public WebView {
 public:
  explicit FakeWebView(Journal& journal) : journal_(&journal) {}
  void evaluate(std::string_view script) override { journal_->events.push_back("evaluate " + std::string(script)); }
  void clearBrowsingData() override { journal_->events.push_back("clear"); }

 private:
  Journal* journal_;
};

class FakeApplication final : public Application {
 public:
  FakeApplication(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)), view_(journal) {}
  WebView* webView(std::string_view label) override { return label == label_ ? &view_ : nullptr; }
  void run() override { journal_->events.push_back("run"); }

 private:
  Journal* journal_;
  std::string label_;
  FakeWebView view_;
};

struct FakeOptions {
  bool threadFails = false;
  std::string buildError;
  std::string windowLabel = "main";
};

class FakeBuilder final : public Builder {
 public:
  FakeBuilder(Journal& journal, FakeOptions options) : journal_(&journal), options_(std::move(options)) {}
  void onSetup(SetupRoutine routine) override {
    journal_->events.push_back("onSetup");
    setup_ = std::move(routine);
  }
  void onPageLoad(PageLoadRoutine routine) override {
    journal_->events.push_back("onPageLoad");
    pageLoad_ = std::move(routine);
  }
  void addDocumentStartScript(std::string script) override { journal_->events.push_back("script " + script); }
  std::unique_ptr<Application> build(const AppContext& context) override {
    journal_->events.push_back("build " + context.windows.at(0).label);
    if (!options_.buildError.empty()) throw BuildError(options_.buildError);
    auto application = std::make_unique<FakeApplication>(*journal_, options_.windowLabel);
    // What the platform does at the start of its event loop: setup, then a page load.
    setup_(*application);
    if (WebView* view = application->webView("main")) pageLoad_(*view);
    return application;
  }

 private:
  Journal* journal_;
  FakeOptions options_;
  SetupRoutine setup_;
  PageLoadRoutine pageLoad_;
};

class FakePlatform final : public Platform {
 public:
  explicit FakePlatform(FakeOptions options = {}) : options_(std::move(options)) {}
  std::unique_ptr<Builder> createBuilder() override {
    journal.events.push_back("createBuilder");
    return std::make_unique<FakeBuilder>(journal, options_);
  }
  bool runOnThread(std::size_t stackBytes, const std::function<void()>& work) override {
    journal.events.push_back("thread " + std::to_string(stackBytes));
    if (options_.threadFails) return false;
    return posix::runOnThread(stackBytes, work);
  }
  Journal journal;

 private:
  FakeOptions options_;
};

ContextFactory probeContext(Journal& journal) {
  return [&journal] {
    journal.events.push_back("context");
    return makeContext(orvane::assets::probeInterface());
  };
}

TEST(RunOperation, RunsItsStepsInOrder) {
  FakePlatform platform;
  std::ostringstream errors;
  EXPECT_EQ(run(platform, probeContext(platform.journal), errors), 0);
  EXPECT_EQ(errors.str(), "");
  const std::string inert = "window.open = function() { return null; };";
  EXPECT_EQ(platform.journal.events,
            (std::vector<std::string>{"createBuilder", "onSetup", "onPageLoad", "script " + inert, "thread 8388608",
                                      "context", "build main", "clear", "evaluate " + inert, "run"}));
}

TEST(RunOperation, ContextIsBuiltOnAWorkerThreadWithAnEightMebibyteStack) {
  std::size_t stack = 0;
  std::thread::id worker;
  ASSERT_TRUE(posix::runOnThread(kContextThreadStack, [&] {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    worker = std::this_thread::get_id();
  }));
  EXPECT_GE(stack, 8u * 1024 * 1024);
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_NE(worker, std::thread::id{});
}

TEST(RunOperation, StartUpFailuresExitWith101AndTheirMessage) {
  struct Case {
    const char* name;
    FakeOptions options;
    ContextFactory factory;
    std::string message;
  };
  Journal unused;
  FakeOptions noThread;
  noThread.threadFails = true;
  FakeOptions noDisplay;
  noDisplay.buildError = "cannot open display: :99";
  const std::vector<Case> cases = {
      {"no thread", noThread, probeContext(unused), "unable to create thread with 8MiB stack\n"},
      {"context throws", {}, [] () -> AppContext { throw std::runtime_error("table damaged\nbadly"); },
       "the generated context failed during creation: table damaged badly\n"},
      {"bad origin", {}, [] {
         static const orvane::assets::AssetTable bad{orvane::assets::probeInterface().assets, {}, "https://x.org *"};
         return makeContext(bad);
       },
       "the generated context failed during creation: the Learning Service origin is not a plain http(s) origin: "
       "\"https://x.org *\"\n"},
      {"no page", {}, [] {
         static const orvane::assets::AssetTable empty{{}, {}, "https://x.org"};
         return makeContext(empty);
       },
       "the generated context failed during creation: the packaged asset table has no /index.html\n"},
      {"build fails", noDisplay, probeContext(unused),
       "error building Orvane Kids: cannot open display: :99\n"},
  };
  for (const Case& c : cases) {
    FakePlatform platform(c.options);
    std::ostringstream errors;
    EXPECT_EQ(run(platform, c.factory, errors), 101) << c.name;
    EXPECT_EQ(errors.str(), c.message) << c.name;
    EXPECT_EQ(std::ranges::count(platform.journal.events, std::string("run")), 0) << c.name;
  }
}

TEST(RunOperation, SetupRoutineClearsOnlyTheMainWindowsData) {
  Journal journal;
  FakeApplication withMain(journal, "main");
  setupRoutine(withMain);
  EXPECT_EQ(journal.events, std::vector<std::string>{"clear"});

  Journal other;
  FakeApplication withoutMain(other, "settings");
  setupRoutine(withoutMain);
  EXPECT_TRUE(other.events.empty());
}

TEST(Context, OneMainWindowServingThePackagedPages) {
  const AppContext context = makeContext(orvane::assets::probeInterface());
  ASSERT_EQ(context.windows.size(), 1u);
  const WindowSettings& main = context.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.title, "Orvane Kids v5.0 — 100% Safe Learning Explorer");
  EXPECT_EQ(main.url, "orvanekids://app/index.html");
  EXPECT_EQ(main.innerSize.width, 1280);
  EXPECT_EQ(main.innerSize.height, 860);
  EXPECT_EQ(main.minInnerSize.width, 375);
  EXPECT_EQ(main.minInnerSize.height, 600);
  EXPECT_FALSE(main.developerTools);
  EXPECT_FALSE(main.privateBrowsing);
  EXPECT_TRUE(main.pageScripts);
  EXPECT_EQ(context.identifier, "com.orvanekids.explorer");
  EXPECT_EQ(context.version, "5.0.0");
  EXPECT_EQ(context.scheme, "orvanekids");

  const auto answer = context.serve("/some/route/that/is/not/there");
  EXPECT_EQ(answer.status, 200);
  EXPECT_NE(answer.body.find("<title>probe</title>"), std::string::npos);
  EXPECT_TRUE(answer.contentSecurityPolicy.starts_with("default-src 'self' http://127.0.0.1:9 "));
}

}  // namespace
