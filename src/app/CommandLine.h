#pragma once
// "beamsmith --help" and "beamsmith --version": answered before Qt starts, so they work on a
// machine without a display and never open a window.
#include <optional>

namespace bs::app {

// The exit status when an argument asks for the help or the version text (printed to standard
// output); nothing when the program should start.
std::optional<int> AnswerInformationOption(int argc, char** argv);

}  // namespace bs::app
