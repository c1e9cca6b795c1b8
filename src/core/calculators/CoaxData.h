#pragma once
// The coax data file "Coax.dta" that ships with the program, and the loss of a length of coax
// on a band. One line per coax: the name, a run of at least five spaces, then entries such as
// "144MHZ=2.5" for the bands 50, 144, 432 and 1296 MHz, in dB per 100 feet. Lines starting with
// "#" are comments; empty lines are skipped.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/state/BoxTable.h"

namespace bs::calculators {

inline constexpr const char* kCoaxFileName = "Coax.dta";
// The shipped file is a few kilobytes; the reader refuses anything above this.
inline constexpr std::size_t kCoaxFileMaxBytes = 1024 * 1024;
inline constexpr const char* kNoCoaxFile = "File called 'Coax.dta' does not exist, see help file";
inline constexpr const char* kSelectBandFirst = "You must select frequency first";
inline constexpr const char* kNoLossForBand =
    "No data for loss at this frequency - coax unsuitable?";
inline constexpr const char* kCoaxLossCaption = "Coax loss";
inline constexpr const char* kNegativeLength = "Coax length must be 0 or more";

// The band choices as the screen lists them.
inline constexpr const char* kBands[] = {"50 MHz", "144 MHz", "432 MHz", "1296 MHz"};

// The path of the shipped coax data file (found like every shipped file, bs::ShippedFile).
std::string CoaxFilePath();

// A coax line of the file that the lists leave out, and why.
struct LeftOutCoax {
  std::string name;     // the coax name of the line
  std::string message;  // the file, the line number and the fault
};

struct CoaxList {
  std::vector<std::string> lines;  // the coax lines the lists show, in file order
  std::vector<LeftOutCoax> leftOut;
};

// The coax lines of the file in file order (comment and empty lines left out). A line with a
// loss figure below 0 would give more power at the antenna than at the bridge: it is left out,
// with a message naming the file and the line. Raises bs::InOutError when the file cannot be
// read.
CoaxList ReadCoaxFile(const std::string& path);
// The one message that tells the user which coax lines were left out; empty when none were.
std::string LeftOutMessage(const CoaxList& list);

// The coax name of a line: everything before its first run of five spaces.
std::string CoaxLineName(const std::string& line);
// The first line whose name is `name`, if any.
std::optional<std::string> FindCoaxLine(const std::vector<std::string>& lines,
                                        const std::string& name);

// The loss entries of a line: a space appended, then everything up to and including the first
// character of its first run of five spaces removed (nothing removed without such a run).
std::string LossEntries(const std::string& line);
// The band key of a band choice: its first space removed, upper case ("144 MHz" -> "144MHZ").
std::string BandKey(const std::string& bandText);
// The text of the band's loss figure in the entries (the number and the space after it), or
// nothing when the band has no entry.
std::optional<std::string> LossFigureText(const std::string& entries, const std::string& key);
// A loss figure of the file, read with a full stop or a comma whatever the locale; raises
// bs::ConvertError otherwise.
long double ParseLossFigure(const std::string& figure);

// The loss of a length of coax on a band, or the refusal of the length.
struct LossLookup {
  // dB over the length, rounded half to even to hundredths; kNoLossData when the line has no
  // figure for the band (or no band is given); 0 when the length is refused.
  double loss = 0;
  // A length that is not a number of 0 or more, naming the length's box; empty otherwise.
  Refusal refusal;
};

// GetLoss for a coax line, the band choice text and the length text in metres. A loss figure
// of the line that is not a number raises bs::ConvertError.
LossLookup GetLoss(const std::string& line, const std::string& bandText,
                   const std::string& lengthText);

// The caption under the coax list after a loss was found: "Coax loss= 1.64 dB".
std::string CoaxLossLabel(double coaxLoss);

}  // namespace bs::calculators
