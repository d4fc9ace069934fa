#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "orvane/assets/packaged.hpp"
#include "orvane/assets/table.hpp"
#include "packer.hpp"

namespace orvane::assets {
const AssetTable& probeInterface();
}

namespace {

namespace fs = std::filesystem;
using namespace orvane::assets;
using orvane::packer::scanHtml;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, fs::path> filesUnder(const fs::path& root) {
  std::map<std::string, fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files["/" + fs::relative(entry.path(), root).generic_string()] = entry.path();
  }
  return files;
}

/// The CSP hash by other means: coreutils' sha256sum and a Base64 encoder of this test's own.
std::string independentHash(const fs::path& file) {
  const std::string command = "sha256sum '" + file.string() + "'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run sha256sum");
  std::array<char, 65> hex{};
  if (std::fread(hex.data(), 1, 64, pipe.get()) != 64) throw std::runtime_error("sha256sum gave no digest");
  std::vector<unsigned char> digest;
  for (std::size_t i = 0; i < 64; i += 2) digest.push_back(static_cast<unsigned char>(std::stoi(std::string(&hex[i], 2), nullptr, 16)));
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string base64;
  const std::size_t n = digest.size();
  for (std::size_t i = 0; i < n; i += 3) {
    const unsigned chunk = (unsigned{digest[i]} << 16u) | ((i + 1 < n ? unsigned{digest[i + 1]} : 0u) << 8u) |
                           (i + 2 < n ? unsigned{digest[i + 2]} : 0u);
    base64 += alphabet[(chunk >> 18u) & 63u];
    base64 += alphabet[(chunk >> 12u) & 63u];
    base64 += i + 1 < n ? alphabet[(chunk >> 6u) & 63u] : '=';
    base64 += i + 2 < n ? alphabet[chunk & 63u] : '=';
  }
  return "'sha256-" + base64 + "'";
}

void expectRoundTrip(const AssetTable& table, const fs::path& root) {
  const auto files = filesUnder(root);
  ASSERT_FALSE(files.empty()) << root;
  EXPECT_EQ(table.assets.size(), files.size());
  std::vector<std::string> expectedHashes;
  for (const auto& [key, path] : files) {
    const PackedAsset* asset = find(table, key);
    ASSERT_NE(asset, nullptr) << key;
    EXPECT_EQ(decompress(*asset), readFile(path)) << key;
    if (key.ends_with(".js") || key.ends_with(".mjs")) expectedHashes.push_back(independentHash(path));
  }
  const std::vector<std::string> packedHashes(table.scriptHashes.begin(), table.scriptHashes.end());
  EXPECT_EQ(packedHashes, expectedHashes);
}

TEST(Packer, IndependentBase64MatchesKnownDigests) {
  const fs::path empty = fs::temp_directory_path() / "orvane-packer-empty";
  std::ofstream(empty).close();
  EXPECT_EQ(independentHash(empty), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  fs::remove(empty);
}

TEST(Packer, PackagedInterfaceRoundTripsWithIndependentHashes) {
  expectRoundTrip(packagedInterface(), ORVANE_PACKAGED_WEB);
  EXPECT_EQ(packagedInterface().serviceOrigin, ORVANE_LEARNING_SERVICE_ORIGIN);
}

TEST(Packer, ProbePagesRoundTripWithIndependentHashes) { expectRoundTrip(probeInterface(), ORVANE_PROBE_WEB); }

TEST(Packer, PackagedPageIsPreRenderedAndTheNotFoundPageCarriesOneNonce) {
  const std::string page = decompress(*find(packagedInterface(), "/index.html"));
  EXPECT_EQ(page.find("<div id=\"app\"></div>"), std::string::npos) << "the shell was not pre-rendered";
  EXPECT_NE(page.find("<div id=\"app\"><div class=\"app\""), std::string::npos);
  EXPECT_EQ(find(packagedInterface(), "/index.html")->inlineScriptHashes.size(), scanHtml(page).inlineScripts.size());

  const PackedAsset* notFound = find(packagedInterface(), "/404.html");
  ASSERT_NE(notFound, nullptr);
  const std::string text = decompress(*notFound);
  EXPECT_NE(text.find("<title>404: This page could not be found.</title>"), std::string::npos);
  EXPECT_NE(text.find("<h1>404: This page could not be found.</h1>"), std::string::npos);
  ASSERT_EQ(notFound->noncePlaceholders.size(), 1u);
  EXPECT_EQ(text.compare(notFound->noncePlaceholders[0], kNoncePlaceholder.size(), kNoncePlaceholder), 0);
}

TEST(Packer, InlineScriptHashesMatchOpensslComputedValues) {
  const PackedAsset* index = find(probeInterface(), "/index.html");
  const std::vector<std::string_view> hashes(index->inlineScriptHashes.begin(), index->inlineScriptHashes.end());
  // printf '%s' TEXT | openssl dgst -sha256 -binary | base64
  EXPECT_EQ(hashes, (std::vector<std::string_view>{"'sha256-0SUr176mukYAcfIYQtsgazWCjH3Zg5jj8YhNuoxgwT0='",
                                                     "'sha256-x3VQDqNO3tc8Kjw77eGT8Ng55sFLNvIbbMMUcuByCpE='"}));
  EXPECT_TRUE(index->noncePlaceholders.empty());
  EXPECT_TRUE(find(probeInterface(), "/deep/page.html")->inlineScriptHashes.empty());
}

TEST(Packer, PlaceholdersAreRecordedOnlyInStyleNonceAttributes) {
  const PackedAsset* notFound = find(probeInterface(), "/404.html");
  const std::string text = decompress(*notFound);
  ASSERT_EQ(notFound->noncePlaceholders.size(), 2u);  // two styles; the script's placeholder is left alone
  for (const std::size_t offset : notFound->noncePlaceholders) {
    EXPECT_EQ(text.compare(offset, kNoncePlaceholder.size(), kNoncePlaceholder), 0);
    EXPECT_EQ(text.rfind("<style nonce=\"", offset), offset - 14);
  }
}

TEST(Packer, ScansHtmlAsTheBrowserParsesIt) {
  struct Case {
    std::string html;
    std::vector<std::string> scripts;
    std::vector<std::size_t> placeholders;
  };
  const std::string marker(kNoncePlaceholder);
  const std::vector<Case> cases = {
      {"<script>a\r\nb</script>", {"a\nb"}, {}},  // line endings normalised before hashing
      {"<SCRIPT>up()</SCRIPT><script src=/x.js></script><body><script>down()</script>", {"up()", "down()"}, {}},
      {"<script></script>", {""}, {}},
      {"<script>if (a < b) x('</p>')</script>", {"if (a < b) x('</p>')"}, {}},
      {"<style nonce='" + marker + "'>p{}</style>", {}, {14}},
      {"<style nonce=" + marker + " media=all>p{}</style>", {}, {13}},
      {"<style nonce=\"other\">p{}</style><div nonce=\"" + marker + "\"></div>", {}, {}},
  };
  for (const Case& c : cases) {
    const auto facts = scanHtml(c.html);
    EXPECT_EQ(facts.inlineScripts, c.scripts) << c.html;
    EXPECT_EQ(facts.noncePlaceholders, c.placeholders) << c.html;
  }
}

TEST(Packer, BrotliRoundTripsEmptyAndBinaryFiles) {
  for (const std::string& bytes : {std::string(), std::string("\0\x01\xff\x7f", 4), std::string(100000, 'k')}) {
    const std::string packed = orvane::packer::brotliCompress(bytes);
    const PackedAsset asset{"/x", {reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size()}, bytes.size(), {}, {}};
    EXPECT_EQ(decompress(asset), bytes);
  }
}

TEST(Packer, RejectsOptionsThatWouldBreakTheGeneratedTable) {
  const fs::path out = fs::temp_directory_path() / "orvane-packer-test";
  using orvane::packer::writeTable;
  EXPECT_THROW(writeTable({}, out, {"table", "sym", "https://x.org; script-src *"}), std::invalid_argument);
  EXPECT_THROW(writeTable({}, out, {"bad-name", "sym", "https://x.org"}), std::invalid_argument);
  EXPECT_THROW(writeTable({}, out, {"table", "1sym", "https://x.org"}), std::invalid_argument);
  EXPECT_THROW(orvane::packer::packDirectory(out / "does-not-exist"), std::runtime_error);
  fs::remove_all(out);
}

}  // namespace
