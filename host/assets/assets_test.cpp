#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvane/assets/policy.hpp"
#include "orvane/assets/server.hpp"
#include "orvane/assets/table.hpp"

namespace orvane::assets {
const AssetTable& probeInterface();
}

namespace {

using namespace orvane::assets;

const AssetTable& probe() { return probeInterface(); }

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string directive(const std::string& policy, const std::string& name) {
  for (const std::string& part : split(policy, "; ")) {
    if (part.starts_with(name + " ")) return part.substr(name.size() + 1);
  }
  return "(missing)";
}

/// The probe table without some keys: for the not-found cases.
struct TableWithout {
  std::vector<PackedAsset> assets;
  AssetTable table;
  explicit TableWithout(std::initializer_list<std::string_view> keys) {
    std::ranges::copy_if(probe().assets, std::back_inserter(assets),
                         [&](const PackedAsset& a) { return std::ranges::find(keys, a.key) == keys.end(); });
    table = {assets, probe().scriptHashes, probe().serviceOrigin};
  }
};

TEST(AssetLookup, FallsBackToHtmlThenFolderIndexThenThePage) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/index.html", "/index.html"},
      {"/probe.js", "/probe.js"},
      {"/deep/page", "/deep/page.html"},
      {"/docs", "/docs/index.html"},
      {"/docs/", "/docs/index.html"},
      {"/", "/index.html"},
      {"", "/index.html"},
      {"/a/made/up/route/several/folders/deep", "/index.html"},
      {"/assets/missing-chunk.js", "/index.html"},
      {"/../../etc/passwd", "/index.html"},
      {"/PROBE.JS", "/index.html"},
  };
  for (const auto& [path, key] : cases) {
    const PackedAsset* asset = resolve(probe(), path);
    ASSERT_NE(asset, nullptr) << path;
    EXPECT_EQ(asset->key, key) << path;
  }
  EXPECT_EQ(find(probe(), "/deep/page"), nullptr);  // plain lookup is exact
  EXPECT_EQ(resolve(TableWithout({"/index.html"}).table, "/nowhere"), nullptr);
}

TEST(AssetServing, ArbitraryRequestPathsAnswerAnAssetOrThePage) {
  const AssetServer server(probe());
  std::mt19937 random(20260101);  // fixed seed: the same paths every run
  std::uniform_int_distribution<int> length(0, 300), byte(0, 255);
  for (int i = 0; i < 3000; ++i) {
    std::string path(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : path) c = static_cast<char>(byte(random));
    if (i % 2 == 0) path = "/" + path;
    const Answer answer = server.serve(path);
    ASSERT_EQ(answer.status, 200) << i;
    if (answer.contentType.starts_with("text/html")) {
      EXPECT_FALSE(answer.contentSecurityPolicy.empty()) << i;
    }
  }
}

TEST(AssetLookup, ContentTypesFollowTheExtension) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/assets/index-AbC123.js", "text/javascript; charset=utf-8"},
      {"/assets/index-AbC123.css", "text/css; charset=utf-8"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/icons/orvane-kids-k.svg", "image/svg+xml"},
      {"/icons/icon-192.png", "image/png"},
      {"/index.txt", "text/plain; charset=utf-8"},
      {"/folder.v2/README", "application/octet-stream"},
      {"/noextension", "application/octet-stream"},
  };
  for (const auto& [key, type] : cases) EXPECT_EQ(contentTypeFor(key), type) << key;
}

TEST(AssetServing, AnswersEveryUnknownPathWithThePage) {
  const AssetServer server(probe());
  const std::string page = decompress(*find(probe(), "/index.html"));
  for (const char* path : {"/", "/explore/tab/3/article/volcano", "/x?y=1#z"}) {
    const Answer answer = server.serve(path);
    EXPECT_EQ(answer.status, 200) << path;
    EXPECT_EQ(answer.contentType, "text/html; charset=utf-8") << path;
    EXPECT_EQ(answer.body, page) << path;
    EXPECT_FALSE(answer.contentSecurityPolicy.empty()) << path;
  }
  const Answer script = server.serve("/probe.js?v=2");
  EXPECT_EQ(script.contentType, "text/javascript; charset=utf-8");
  EXPECT_TRUE(script.body.starts_with("// Reports to the test harness"));
  EXPECT_TRUE(script.contentSecurityPolicy.empty());  // the policy travels with pages only
}

TEST(AssetServing, NotFoundAnswerWhenNoPageMatches) {
  const TableWithout noPage({"/index.html"});
  const Answer withPage = AssetServer(noPage.table).serve("/missing");
  EXPECT_EQ(withPage.status, 404);
  EXPECT_NE(withPage.body.find("<title>404: This page could not be found.</title>"), std::string::npos);
  EXPECT_NE(withPage.contentSecurityPolicy.find("'nonce-"), std::string::npos);

  const TableWithout nothing({"/index.html", "/404.html"});
  const Answer bare = AssetServer(nothing.table).serve("/missing");
  EXPECT_EQ(bare.status, 404);
  EXPECT_EQ(bare.body, kNotFoundText);
}

TEST(AssetServing, DamagedBytesGiveAServerErrorNotACrash) {
  const std::vector<std::uint8_t> garbage = {0x1b, 0xff, 0x00, 0x42, 0x17};
  const std::string good = decompress(*find(probe(), "/probe.css"));
  const PackedAsset* css = find(probe(), "/probe.css");
  const std::vector<PackedAsset> assets = {
      {"/damaged.css", garbage, 10, {}, {}},
      {"/index.html", css->brotli, css->size + 1, {}, {}},  // decodes short of its stated size
  };
  const AssetTable table{assets, {}, "https://learn.example.org"};
  EXPECT_THROW(decompress(assets[0]), std::runtime_error);
  const AssetServer server(table);
  EXPECT_EQ(server.serve("/damaged.css").status, 500);
  EXPECT_EQ(server.serve("/index.html").status, 500);
  EXPECT_FALSE(good.empty());
}

TEST(ContentPolicy, SixDirectivesInOrder) {
  EXPECT_EQ(policyText(basePolicy("https://learn.example.org")),
            "default-src 'self' https://learn.example.org https://*.wikipedia.org https://*.wikimedia.org "
            "https://*.nasa.gov; "
            "connect-src 'self' https://learn.example.org https://*.wikipedia.org https://*.wikimedia.org "
            "https://*.nasa.gov; "
            "media-src 'self' blob: data: https://learn.example.org https://images-assets.nasa.gov "
            "https://upload.wikimedia.org; "
            "img-src 'self' data: blob: https://learn.example.org https://upload.wikimedia.org "
            "https://images-assets.nasa.gov; "
            "style-src 'self' 'unsafe-inline'; "
            "script-src 'self' 'unsafe-inline'");
}

TEST(ContentPolicy, OnlyPlainOriginsBecomeTheServiceSource) {
  for (const char* good : {"http://127.0.0.1:8787", "https://learn.example.org", "http://[::1]:8787", "https://a-b.c"}) {
    EXPECT_TRUE(isValidServiceOrigin(good)) << good;
  }
  for (const char* bad : {"", "127.0.0.1:8787", "ftp://x.org", "https://", "https://x.org/", "https://x.org:",
                          "https://x.org:123456", "https://x.org; script-src *", "https://x.org 'unsafe-eval'",
                          "https://x.org\r\nSet-Cookie: a=b", "https://[::1", "https://user@x.org"}) {
    EXPECT_FALSE(isValidServiceOrigin(bad)) << bad;
    EXPECT_THROW(basePolicy(bad), std::invalid_argument) << bad;
  }
  const std::vector<PackedAsset> none;
  const AssetTable injected{none, {}, "https://x.org; script-src *"};
  EXPECT_THROW(AssetServer{injected}, std::invalid_argument);
}

TEST(ContentPolicy, PageGetsTheScriptHashesAndItsOwnInlineHashes) {
  const Answer answer = AssetServer(probe()).serve("/index.html");
  std::string expected = "'self' 'unsafe-inline'";
  ASSERT_EQ(probe().scriptHashes.size(), 2u);  // probe.js and sw.js
  for (const std::string_view hash : probe().scriptHashes) expected += " " + std::string(hash);
  expected += " 'sha256-0SUr176mukYAcfIYQtsgazWCjH3Zg5jj8YhNuoxgwT0='";  // window.probeInline = 'ran';
  expected += " 'sha256-x3VQDqNO3tc8Kjw77eGT8Ng55sFLNvIbbMMUcuByCpE='";  // {"probe":true}
  EXPECT_EQ(directive(answer.contentSecurityPolicy, "script-src"), expected);
  EXPECT_EQ(directive(answer.contentSecurityPolicy, "style-src"), "'self' 'unsafe-inline'");
  const auto parts = split(answer.contentSecurityPolicy, "; ");
  ASSERT_EQ(parts.size(), 6u);
  const std::vector<std::string> names = {"default-src", "connect-src", "media-src", "img-src", "style-src", "script-src"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(parts[i].starts_with(names[i] + " ")) << parts[i];
}

TEST(ContentPolicy, EachStylePlaceholderGetsItsOwnNonceInItsPlace) {
  int counter = 0;
  const AssetServer server(probe(), [&] { return std::to_string(++counter * 111); });
  const Answer answer = server.serve("/404.html");
  const std::string stored = decompress(*find(probe(), "/404.html"));

  std::string expected = stored;
  for (const char* nonce : {"111", "222"}) {
    const std::string marked = "<style nonce=\"" + std::string(kNoncePlaceholder) + "\"";
    expected.replace(expected.find(marked), marked.size(), "<style nonce=\"" + std::string(nonce) + "\"");
  }
  EXPECT_EQ(answer.body, expected);  // the script's placeholder is not a style nonce: untouched
  EXPECT_EQ(directive(answer.contentSecurityPolicy, "style-src"), "'self' 'unsafe-inline' 'nonce-111' 'nonce-222'");
  EXPECT_NE(directive(answer.contentSecurityPolicy, "script-src").find(
                "'sha256-kmkrzFGzia9XvO9CxwYubYtWuEIgFgb6zN95Gpq44Rg='"),  // window.notAStyle = 1;
            std::string::npos);
}

TEST(ContentPolicy, NoncesAreFreshPerAnswerAndPerPlaceholder) {
  const AssetServer server(probe());
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const auto sources = split(directive(server.serve("/404.html").contentSecurityPolicy, "style-src"), " ");
    ASSERT_EQ(sources.size(), 4u);
    for (std::size_t s = 2; s < sources.size(); ++s) {
      const std::string nonce = sources[s].substr(7, sources[s].size() - 8);  // 'nonce-N'
      EXPECT_TRUE(sources[s].starts_with("'nonce-") && sources[s].ends_with("'")) << sources[s];
      EXPECT_FALSE(nonce.empty());
      EXPECT_TRUE(std::ranges::all_of(nonce, [](char c) { return c >= '0' && c <= '9'; })) << nonce;
      EXPECT_TRUE(seen.insert(nonce).second) << "nonce repeated: " << nonce;
    }
  }
}

TEST(ContentPolicy, FailingRandomSourceGivesAServerError) {
  const AssetServer server(probe(), []() -> std::string { throw std::runtime_error("no entropy"); });
  EXPECT_EQ(server.serve("/404.html").status, 500);
  EXPECT_EQ(server.serve("/index.html").status, 200);  // pages without placeholders need no nonce
}

TEST(ContentPolicy, HashIsPaddedStandardBase64OfSha256) {
  // Known digests: SHA-256("") and SHA-256("abc").
  EXPECT_EQ(cspHash(std::string_view{}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(cspHash(std::string_view{"abc"}), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
}

}  // namespace
