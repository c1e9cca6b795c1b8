#pragma once
// Touchstone 1.x one-port files (.s1p), as small vector network analysers save a measured
// antenna and as Beamsmith saves a simulated sweep.
//
// A file holds comments ("!" to the end of the line), one option line
// "# <unit> S <format> R <ohm>" (unit Hz, kHz, MHz or GHz; format RI real and imaginary, MA
// magnitude and angle in degrees, DB magnitude in dB and angle; any order, any case; Touchstone's
// defaults GHz, MA and 50 ohm for what it leaves out), then one line per frequency: the
// frequency and the two numbers of S11. Numbers are written with a full stop.
#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/TextFile.h"
#include "core/simulate/Sweep.h"

namespace bs::simulate {

struct S11Point {
  double mhz = 0;
  std::complex<double> s11;
};

struct OnePortData {
  double referenceOhm = 50;
  std::vector<S11Point> points;  // frequencies rising
};

// A measurement of 100 001 points is under 5 MB; the reader refuses anything above this.
inline constexpr std::size_t kTouchstoneMaxBytes = 16 * kMegabyte;

// Reads a one-port file (regular files only, up to kTouchstoneMaxBytes). Raises bs::Error
// naming the file and the line for a line it cannot take: an unknown option, parameters other
// than S, a data line without exactly three numbers, a value that is not finite, a frequency
// below 0 or not above the one before; and for a file without any data line.
OnePortData ReadTouchstone(const std::string& path);
// The same for text in memory; `name` is the file name the messages give.
OnePortData ParseTouchstone(std::string_view text, const std::string& name);

// The sweep's S11 against its SWR reference, frequencies in MHz, real and imaginary parts with
// all their digits; frequencies where nec2c gave no result are left out (a comment says how
// many). Lines end with CR LF.
std::string TouchstoneText(const SweepResult& result);
// Writes TouchstoneText through the atomic writer.
void WriteTouchstone(const std::string& path, const SweepResult& result);

}  // namespace bs::simulate
