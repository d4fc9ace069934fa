#include "packer.hpp"

#include <brotli/encode.h>
#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "orvane/assets/policy.hpp"
#include "orvane/assets/table.hpp"

namespace orvane::packer {

namespace fs = std::filesystem;

namespace {

struct GumboDeleter {
  void operator()(GumboOutput* output) const { gumbo_destroy_output(&kGumboDefaultOptions, output); }
};

const GumboAttribute* attribute(const GumboElement& element, const char* name) {
  return gumbo_get_attribute(&element.attributes, name);
}

void scanNode(const GumboNode& node, std::string_view html, HtmlFacts& facts) {
  if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
  const GumboElement& element = node.v.element;
  if (element.tag == GUMBO_TAG_SCRIPT && attribute(element, "src") == nullptr) {
    // The parser's text: line endings already normalised, as the browser hashes it.
    std::string text;
    for (unsigned int i = 0; i < element.children.length; ++i) {
      const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
      if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE || child->type == GUMBO_NODE_CDATA) {
        text += child->v.text.text;
      }
    }
    facts.inlineScripts.push_back(std::move(text));
  }
  if (element.tag == GUMBO_TAG_STYLE) {
    if (const GumboAttribute* nonce = attribute(element, "nonce");
        nonce != nullptr && nonce->value == assets::kNoncePlaceholder) {
      const std::string_view original(nonce->original_value.data, nonce->original_value.length);
      const auto within = original.find(assets::kNoncePlaceholder);
      if (within != std::string_view::npos) {
        facts.noncePlaceholders.push_back(static_cast<std::size_t>(nonce->original_value.data - html.data()) + within);
      }
    }
  }
  for (unsigned int i = 0; i < element.children.length; ++i) {
    scanNode(*static_cast<const GumboNode*>(element.children.data[i]), html, facts);
  }
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

/// A C++ string literal; octal escapes cannot swallow the characters after them.
std::string cppLiteral(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f || c == '?') {
      const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
                             static_cast<char>('0' + (byte & 7)), '\0'};
      out += digits;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool isIdentifier(std::string_view name) {
  return !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) == 0 &&
         std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; });
}

template <typename T>
std::string arrayOf(std::string_view type, const std::vector<T>& items, auto&& render) {
  std::string out = "std::array<" + std::string(type) + ", " + std::to_string(items.size()) + ">{";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + render(items[i]);
  return out + "}";
}

}  // namespace

HtmlFacts scanHtml(std::string_view html) {
  std::unique_ptr<GumboOutput, GumboDeleter> output(
      gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size()));
  if (!output) throw std::runtime_error("the HTML parser failed");
  HtmlFacts facts;
  for (unsigned int i = 0; i < output->document->v.document.children.length; ++i) {
    scanNode(*static_cast<const GumboNode*>(output->document->v.document.children.data[i]), html, facts);
  }
  std::ranges::sort(facts.noncePlaceholders);
  return facts;
}

bool isScriptKey(std::string_view key) { return key.ends_with(".js") || key.ends_with(".mjs"); }

std::string brotliCompress(std::string_view bytes) {
  std::string out(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(bytes.size()), 64), '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

std::vector<PackedFile> packDirectory(const fs::path& root) {
  if (!fs::is_directory(root)) throw std::runtime_error("not a folder: " + root.string());
  std::vector<PackedFile> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    PackedFile file;
    file.key = "/" + fs::relative(entry.path(), root).generic_string();
    file.bytes = readFile(entry.path());
    file.brotli = brotliCompress(file.bytes);
    if (assets::isHtml(file.key)) {
      HtmlFacts facts = scanHtml(file.bytes);
      for (const std::string& script : facts.inlineScripts) file.inlineScriptHashes.push_back(assets::cspHash(script));
      file.noncePlaceholders = std::move(facts.noncePlaceholders);
    }
    if (isScriptKey(file.key)) file.scriptHash = assets::cspHash(file.bytes);
    files.push_back(std::move(file));
  }
  std::ranges::sort(files, {}, &PackedFile::key);
  return files;
}

void writeTable(const std::vector<PackedFile>& files, const fs::path& outputDir, const TableOptions& options) {
  if (!isIdentifier(options.function) || !isIdentifier(options.symbolPrefix)) {
    throw std::invalid_argument("the table's function and symbol prefix must be C++ identifiers");
  }
  if (!assets::isValidServiceOrigin(options.serviceOrigin)) {
    throw std::invalid_argument("not a plain http(s) origin: \"" + options.serviceOrigin + "\"");
  }
  const fs::path blobs = fs::absolute(outputDir / (options.function + "_blobs"));
  const std::string blobsText = blobs.generic_string();
  if (blobsText.find_first_of("\"\\\n") != std::string::npos) {
    throw std::invalid_argument("the output folder's path may not hold quotes, backslashes or line breaks");
  }
  fs::create_directories(blobs);

  std::ostringstream src;
  src << "// Generated by orvane-asset-pack: the packaged interface. Do not edit.\n"
         "#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
         "#include \"orvane/assets/table.hpp\"\n\n"
         "// The compressed bytes stay in their own files and go in with .incbin: no giant arrays.\n"
         "__asm__(\".pushsection .rodata." << options.symbolPrefix << ",\\\"a\\\",@progbits\\n\"\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string name = options.symbolPrefix + "_" + std::to_string(i);
    const fs::path blob = blobs / (std::to_string(i) + ".br");
    writeFile(blob, files[i].brotli);
    src << "        \".globl " << name << "\\n.hidden " << name << "\\n" << name << ":\\n.incbin \\\""
        << blob.generic_string() << "\\\"\\n\"\n";
  }
  src << "        \".popsection\\n\");\n\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    src << "extern \"C\" const std::uint8_t " << options.symbolPrefix << "_" << i << "[];\n";
  }

  const auto quote = [](const std::string& text) { return cppLiteral(text); };
  const auto number = [](std::size_t n) { return std::to_string(n) + "u"; };
  src << "\nnamespace {\n\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!files[i].inlineScriptHashes.empty()) {
      src << "constexpr auto kInlineHashes" << i << " = " << arrayOf("std::string_view", files[i].inlineScriptHashes, quote)
          << ";\n";
    }
    if (!files[i].noncePlaceholders.empty()) {
      src << "constexpr auto kNonces" << i << " = " << arrayOf("std::size_t", files[i].noncePlaceholders, number) << ";\n";
    }
  }
  src << "\nconst std::array<orvane::assets::PackedAsset, " << files.size() << "> kAssets{{\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const PackedFile& file = files[i];
    src << "    {" << cppLiteral(file.key) << ", {" << options.symbolPrefix << "_" << i << ", " << file.brotli.size()
        << "u}, " << file.bytes.size() << "u, "
        << (file.inlineScriptHashes.empty() ? std::string("{}") : "kInlineHashes" + std::to_string(i)) << ", "
        << (file.noncePlaceholders.empty() ? std::string("{}") : "kNonces" + std::to_string(i)) << "},\n";
  }
  std::vector<std::string> scriptHashes;
  for (const PackedFile& file : files) {
    if (!file.scriptHash.empty()) scriptHashes.push_back(file.scriptHash);
  }
  src << "}};\n\nconstexpr auto kScriptHashes = " << arrayOf("std::string_view", scriptHashes, quote) << ";\n\n"
      << "const orvane::assets::AssetTable kTable{kAssets, kScriptHashes, " << cppLiteral(options.serviceOrigin)
      << "};\n\n}  // namespace\n\n"
      << "namespace orvane::assets {\nconst AssetTable& " << options.function << "() { return kTable; }\n}\n";
  writeFile(outputDir / (options.function + ".cpp"), src.str());
}

}  // namespace orvane::packer
