#pragma once
// A finished tolerance run as text: the table printed by the command line and the Tolerance
// screen, and its CSV of every build.
#include <string>

#include "core/simulate/Tolerance.h"

namespace bs::simulate {

// The entries, the figures of the design as built exactly beside the 5 %, 50 % and 95 % of the
// builds at each frequency, the builds left out, and the cutting table. The user's decimal
// separator; lines end with LF.
std::string ToleranceText(const ToleranceResult& result);
// The spread part alone (from "At ..." to the builds left out), for the screen.
std::string ToleranceSpreadText(const ToleranceResult& result);
// The cutting table alone.
std::string CuttingTableText(const ToleranceResult& result);

// One line per build and frequency ("design" for the design as built exactly), a full stop as
// the decimal separator, lines ended by `lineEnd`.
std::string ToleranceCsv(const ToleranceResult& result, const std::string& lineEnd);

}  // namespace bs::simulate
