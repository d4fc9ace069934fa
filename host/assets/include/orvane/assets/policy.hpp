#pragma once
// The content security policy of the packaged pages and the pieces it is made of.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::assets {

struct Directive {
  std::string name;
  std::vector<std::string> sources;
};
using Policy = std::vector<Directive>;

/// The public hosts the page may reach beside its own origin and the Learning Service.
inline constexpr std::string_view kEncyclopediaAny = "https://*.wikipedia.org";
inline constexpr std::string_view kMediaAny = "https://*.wikimedia.org";
inline constexpr std::string_view kSpaceAny = "https://*.nasa.gov";
inline constexpr std::string_view kSpaceImages = "https://images-assets.nasa.gov";
inline constexpr std::string_view kMediaUploads = "https://upload.wikimedia.org";

/// "http(s)://host[:port]" and nothing else: the origin ends up inside a policy header, where a
/// space or ";" would add sources or directives.
bool isValidServiceOrigin(std::string_view origin);

/// The six directives in their fixed order. Throws std::invalid_argument for a bad origin.
Policy basePolicy(std::string_view serviceOrigin);

/// Directives joined by "; ", each directive's sources by single spaces.
std::string policyText(const Policy& policy);

/// "'sha256-" + padded standard Base64 of the SHA-256 digest + "'".
std::string cspHash(std::span<const std::uint8_t> bytes);
std::string cspHash(std::string_view text);

/// A fresh random number in decimal from the system's cryptographic source.
/// Throws std::runtime_error when the source fails.
std::string freshNonce();

}  // namespace orvane::assets
