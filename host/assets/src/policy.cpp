#include "orvane/assets/policy.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace orvane::assets {

namespace {

bool isHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.';
}

}  // namespace

bool isValidServiceOrigin(std::string_view origin) {
  std::string_view rest;
  if (origin.starts_with("https://")) {
    rest = origin.substr(8);
  } else if (origin.starts_with("http://")) {
    rest = origin.substr(7);
  } else {
    return false;
  }
  std::string_view host;
  std::string_view after;
  if (rest.starts_with('[')) {  // an IPv6 literal such as [::1]
    const auto close = rest.find(']');
    if (close == std::string_view::npos) return false;
    host = rest.substr(1, close - 1);
    after = rest.substr(close + 1);
    if (!std::ranges::all_of(host, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':'; })) {
      return false;
    }
  } else {
    const auto colon = rest.find(':');
    host = rest.substr(0, colon);
    after = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon);
    if (!std::ranges::all_of(host, isHostChar)) return false;
  }
  if (host.empty()) return false;
  if (after.empty()) return true;
  const std::string_view port = after.substr(1);
  return after.front() == ':' && !port.empty() && port.size() <= 5 &&
         std::ranges::all_of(port, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

Policy basePolicy(std::string_view serviceOrigin) {
  if (!isValidServiceOrigin(serviceOrigin)) {
    throw std::invalid_argument("the Learning Service origin is not a plain http(s) origin: \"" +
                                std::string(serviceOrigin) + "\"");
  }
  const std::string self = "'self'";
  const std::string service(serviceOrigin);
  const std::string encyclopedia(kEncyclopediaAny), media(kMediaAny), space(kSpaceAny);
  const std::string spaceImages(kSpaceImages), uploads(kMediaUploads);
  return {
      {"default-src", {self, service, encyclopedia, media, space}},
      {"connect-src", {self, service, encyclopedia, media, space}},
      {"media-src", {self, "blob:", "data:", service, spaceImages, uploads}},
      {"img-src", {self, "data:", "blob:", service, uploads, spaceImages}},
      {"style-src", {self, "'unsafe-inline'"}},
      {"script-src", {self, "'unsafe-inline'"}},
  };
}

std::string policyText(const Policy& policy) {
  std::string text;
  for (const Directive& directive : policy) {
    if (!text.empty()) text += "; ";
    text += directive.name;
    for (const std::string& source : directive.sources) {
      text += ' ';
      text += source;
    }
  }
  return text;
}

std::string cspHash(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int digestSize = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestSize, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  // Base64 of n bytes takes 4 * ceil(n / 3) characters plus the terminating NUL.
  std::array<unsigned char, 4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1> base64{};
  const int length = EVP_EncodeBlock(base64.data(), digest.data(), static_cast<int>(digestSize));
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64.data()), static_cast<std::size_t>(length)) + "'";
}

std::string cspHash(std::string_view text) {
  return cspHash(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string freshNonce() {
  std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the cryptographic random source failed");
  }
  std::uint64_t number = 0;
  std::memcpy(&number, bytes.data(), sizeof number);
  return std::to_string(number);
}

}  // namespace orvane::assets
