#include "app/CommandLine.h"

#include <cstdio>
#include <string_view>

#include "core/Version.h"

namespace bs::app {

namespace {

constexpr const char* kHelp =
    "Usage: beamsmith [--help] [--version]\n"
    "\n"
    "Beamsmith designs long Zuzo-Uda antennas for the VHF and UHF bands after the DL6WU\n"
    "method. It opens its main window and needs a graphical desktop; Help, Manual opens\n"
    "its manual in your web browser.\n"
    "\n"
    "Options:\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "For designs in a terminal or on a machine without a display, see beamsmith-cli --help.\n";

}  // namespace

std::optional<int> AnswerInformationOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("beamsmith %s\n", bs::kVersion);
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace bs::app
