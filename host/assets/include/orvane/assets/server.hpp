#pragma once
// Answers a request path of the private origin (or the web edition) out of the asset table.
// A request path is only ever a key into the table: it never reaches the file system.

#include <functional>
#include <string>
#include <string_view>

#include "orvane/assets/policy.hpp"
#include "orvane/assets/table.hpp"

namespace orvane::assets {

struct Answer {
  int status = 200;
  std::string contentType;
  std::string body;
  /// The page's policy; empty for answers that are not HTML.
  std::string contentSecurityPolicy;
};

inline constexpr std::string_view kNotFoundText = "404: This page could not be found.";

class AssetServer {
 public:
  using NonceSource = std::function<std::string()>;

  /// Throws std::invalid_argument when the table's service origin is not a plain origin.
  explicit AssetServer(const AssetTable& table, NonceSource nonces = freshNonce);

  /// Never throws: a damaged asset or a failing random source gives a 500 answer.
  Answer serve(std::string_view path) const;

  /// The policy before the per-page hashes and nonces are added.
  const Policy& basePolicy() const { return base_; }

  /// The policy of one HTML page, with the given nonces (one per placeholder, in order).
  std::string pagePolicy(const PackedAsset& page, const std::vector<std::string>& nonces) const;

 private:
  Answer page(const PackedAsset& asset, int status) const;

  const AssetTable* table_;
  Policy base_;
  NonceSource nonces_;
};

}  // namespace orvane::assets
