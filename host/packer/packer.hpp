#pragma once
// Build-time packing of the built interface into the constant asset table.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::packer {

struct HtmlFacts {
  std::vector<std::string> inlineScripts;     // text of each script element without src, in order
  std::vector<std::size_t> noncePlaceholders; // offsets of the placeholder in style nonce attributes
};

/// What the web view's HTML parser will see: inline script texts and the style nonce placeholders.
HtmlFacts scanHtml(std::string_view html);

struct PackedFile {
  std::string key;   // "/" + the path relative to the packed folder
  std::string bytes; // as read
  std::string brotli;
  std::vector<std::string> inlineScriptHashes;
  std::vector<std::size_t> noncePlaceholders;
  std::string scriptHash; // set for script files only
};

bool isScriptKey(std::string_view key);

std::string brotliCompress(std::string_view bytes);

/// Every regular file under root, sorted by key. Throws std::runtime_error on read failures.
std::vector<PackedFile> packDirectory(const std::filesystem::path& root);

struct TableOptions {
  std::string function;      // the accessor, declared in namespace orvane::assets
  std::string symbolPrefix;  // of the embedded blobs: unique per table in one executable
  std::string serviceOrigin; // the Learning Service origin the interface was built for
};

/// Writes outputDir/<function>.cpp and the compressed blobs it embeds with .incbin.
/// Throws std::invalid_argument for bad options, std::runtime_error on write failures.
void writeTable(const std::vector<PackedFile>& files, const std::filesystem::path& outputDir,
                const TableOptions& options);

}  // namespace orvane::packer
