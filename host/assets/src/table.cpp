#include "orvane/assets/table.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace orvane::assets {

const PackedAsset* find(const AssetTable& table, std::string_view key) {
  const auto it = std::ranges::lower_bound(table.assets, key, {}, &PackedAsset::key);
  return it != table.assets.end() && it->key == key ? &*it : nullptr;
}

const PackedAsset* resolve(const AssetTable& table, std::string_view path) {
  const std::string exact = path.empty() ? std::string("/") : std::string(path);
  std::string folder = exact;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  for (const std::string& key : {exact, exact + ".html", folder + "/index.html", std::string("/index.html")}) {
    if (const PackedAsset* asset = find(table, key)) return asset;
  }
  return nullptr;
}

std::string decompress(const PackedAsset& asset) {
  std::string out(asset.size, '\0');
  std::size_t decodedSize = out.size();
  // One extra byte of room would hide trailing data; the exact size must come out.
  const auto result = BrotliDecoderDecompress(asset.brotli.size(), asset.brotli.data(), &decodedSize,
                                              reinterpret_cast<std::uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != asset.size) {
    throw std::runtime_error("damaged packaged asset " + std::string(asset.key));
  }
  return out;
}

namespace {

std::string_view extensionOf(std::string_view key) {
  const auto slash = key.rfind('/');
  const auto dot = key.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return key.substr(dot + 1);
}

}  // namespace

std::string_view contentTypeFor(std::string_view key) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> types{{
      {"html", "text/html; charset=utf-8"},
      {"js", "text/javascript; charset=utf-8"},
      {"mjs", "text/javascript; charset=utf-8"},
      {"css", "text/css; charset=utf-8"},
      {"json", "application/json"},
      {"map", "application/json"},
      {"webmanifest", "application/manifest+json"},
      {"txt", "text/plain; charset=utf-8"},
      {"svg", "image/svg+xml"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"webp", "image/webp"},
      {"ico", "image/x-icon"},
      {"woff2", "font/woff2"},
      {"woff", "font/woff"},
      {"wasm", "application/wasm"},
      {"mp3", "audio/mpeg"},
      {"xml", "application/xml"},
  }};
  const std::string_view extension = extensionOf(key);
  for (const auto& [name, type] : types) {
    if (name == extension) return type;
  }
  return "application/octet-stream";
}

bool isHtml(std::string_view key) { return extensionOf(key) == "html"; }

}  // namespace orvane::assets
