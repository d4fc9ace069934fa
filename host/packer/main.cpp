// orvane-asset-pack: packs a built interface folder into a constant asset table (build time).
#include <exception>
#include <iostream>
#include <string_view>

#include "packer.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: orvane-asset-pack INPUT_DIR OUTPUT_DIR FUNCTION SYMBOL_PREFIX SERVICE_ORIGIN\n"
    "  Packs every file under INPUT_DIR (Brotli, CSP hashes) into OUTPUT_DIR/FUNCTION.cpp,\n"
    "  which defines const orvane::assets::AssetTable& orvane::assets::FUNCTION().\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    const auto files = orvane::packer::packDirectory(argv[1]);
    orvane::packer::writeTable(files, argv[2], {argv[3], argv[4], argv[5]});
  } catch (const std::exception& error) {
    std::cerr << "orvane-asset-pack: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
