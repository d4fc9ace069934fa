#include "orvane/assets/server.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

namespace orvane::assets {

AssetServer::AssetServer(const AssetTable& table, NonceSource nonces)
    : table_(&table), base_(orvane::assets::basePolicy(table.serviceOrigin)), nonces_(std::move(nonces)) {}

std::string AssetServer::pagePolicy(const PackedAsset& page, const std::vector<std::string>& nonces) const {
  Policy policy = base_;
  for (Directive& directive : policy) {
    if (directive.name == "script-src") {
      directive.sources.insert(directive.sources.end(), table_->scriptHashes.begin(), table_->scriptHashes.end());
      directive.sources.insert(directive.sources.end(), page.inlineScriptHashes.begin(), page.inlineScriptHashes.end());
    } else if (directive.name == "style-src") {
      for (const std::string& nonce : nonces) directive.sources.push_back("'nonce-" + nonce + "'");
    }
  }
  return policyText(policy);
}

Answer AssetServer::page(const PackedAsset& asset, int status) const {
  const std::string stored = decompress(asset);
  std::string body;
  body.reserve(stored.size() + asset.noncePlaceholders.size() * 20);
  std::vector<std::string> nonces;
  std::size_t copied = 0;
  for (const std::size_t offset : asset.noncePlaceholders) {
    if (offset < copied || stored.compare(offset, kNoncePlaceholder.size(), kNoncePlaceholder) != 0) {
      throw std::runtime_error("nonce placeholder missing in " + std::string(asset.key));
    }
    nonces.push_back(nonces_());
    body.append(stored, copied, offset - copied);
    body += nonces.back();
    copied = offset + kNoncePlaceholder.size();
  }
  body.append(stored, copied);
  return {status, std::string(contentTypeFor(asset.key)), std::move(body), pagePolicy(asset, nonces)};
}

Answer AssetServer::serve(std::string_view path) const {
  path = path.substr(0, path.find_first_of("?#"));
  try {
    if (const PackedAsset* asset = resolve(*table_, path)) {
      if (isHtml(asset->key)) return page(*asset, 200);
      return {200, std::string(contentTypeFor(asset->key)), decompress(*asset), {}};
    }
    if (const PackedAsset* notFound = find(*table_, "/404.html")) return page(*notFound, 404);
    return {404, "text/plain; charset=utf-8", std::string(kNotFoundText), {}};
  } catch (const std::exception&) {
    return {500, "text/plain; charset=utf-8", "500: The packaged interface could not be served.", {}};
  }
}

}  // namespace orvane::assets
