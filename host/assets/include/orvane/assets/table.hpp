#pragma once
// The packaged interface as a constant table: generated at build time by orvane-asset-pack,
// linked into the desktop host and the Learning Service's web edition.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orvane::assets {

/// Stands in a style element's nonce attribute; each answer replaces every one with a fresh number.
inline constexpr std::string_view kNoncePlaceholder = "__ORVANE_STYLE_NONCE__";

struct PackedAsset {
  std::string_view key;                 // the asset's path, beginning with "/"
  std::span<const std::uint8_t> brotli; // the bytes, Brotli-compressed
  std::size_t size;                     // decompressed size
  /// HTML only: the CSP hash of each inline script element, in document order.
  std::span<const std::string_view> inlineScriptHashes;
  /// HTML only: byte offsets (decompressed) of each nonce placeholder in a style element.
  std::span<const std::size_t> noncePlaceholders;
};

struct AssetTable {
  std::span<const PackedAsset> assets; // sorted by key
  /// The CSP hash of every packaged script file (the service worker included), sorted by key.
  std::span<const std::string_view> scriptHashes;
  /// The Learning Service origin the interface was built for; the policy lets the page reach it.
  std::string_view serviceOrigin;
};

/// Exact-key lookup; nullptr when the key is absent.
const PackedAsset* find(const AssetTable& table, std::string_view key);

/// Lookup with the fallbacks: the path, the path + ".html", the path + "/index.html", and
/// finally "/index.html", so every unknown path shows the page. nullptr only when the table
/// has no page either.
const PackedAsset* resolve(const AssetTable& table, std::string_view path);

/// The decompressed bytes. Throws std::runtime_error when the stored bytes are damaged.
std::string decompress(const PackedAsset& asset);

/// The Content-Type of an asset, from its key's extension (with charset for text).
std::string_view contentTypeFor(std::string_view key);

bool isHtml(std::string_view key);

}  // namespace orvane::assets
