#include "commandline.h"

#include <cstdio>
#include <string_view>

namespace yagi {

namespace {

constexpr const char* kHelp =
    "Usage: beamsmith-yagi [--help] [--version]\n"
    "       beamsmith-yagi --screenshots DIR\n"
    "\n"
    "The dimensions of a four-element Zuzo antenna for the 2 m band, from the centre\n"
    "frequency and the element diameter. Its windows are in French and it needs a\n"
    "graphical desktop.\n"
    "\n"
    "Options:\n"
    "  -h, --help         print this help and exit\n"
    "  --version          print the version and exit\n"
    "  --screenshots DIR  save a PNG picture of each window into DIR and exit\n";

}  // namespace

std::optional<int> answerInformationOption(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("beamsmith-yagi %s\n", YAGI_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace yagi
